// Plays arbitrary key releases into the name editor of name entry, starting from the caret
// alone as a new row does. Each input byte pair is a key code and its modifier bits; after Enter
// the next name starts, as the second name of a match between people does.
#include <algorithm>
#include <cstdint>

#include "core/scores/name_editor.h"
#include "fuzz_check.h"

namespace {

using namespace veltoro;

void check_editing(const name_editor& editor) {
  const std::string& name = editor.text;
  fuzz_check(name.size() <= longest_edited_name,
             "name under edit fits 30 characters and the caret");
  fuzz_check(std::count(name.begin(), name.end(), name_caret) == 1, "exactly one caret");
  fuzz_check(editor.caret >= 1 && editor.caret <= name.size(), "caret position in range");
  fuzz_check(name[editor.caret - 1] == name_caret, "caret where the caret place says");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  name_editor editor{std::string(1, name_caret)};
  for (size_t i = 0; i + 1 < size; i += 2) {
    const uint16_t key = data[i];
    const uint8_t modifiers = data[i + 1] & 7;
    const name_key_result result = editor.key(key, modifiers);
    fuzz_check((result.style_toggle & ~0x78) == 0, "only the four decoration bits toggle");
    fuzz_check(result.style_toggle == 0 || result.redraw_row, "a decoration redraws the row");
    if (result.finished) {
      fuzz_check(editor.text.find(name_caret) == std::string::npos, "a finished name has no caret");
      fuzz_check(editor.text.size() < longest_edited_name, "a finished name fits the file");
      fuzz_check(editor.code_state == 0, "Enter ends a pending accent or code");
      editor = name_editor{std::string(1, name_caret)};
      continue;
    }
    check_editing(editor);
  }
  return 0;
}
