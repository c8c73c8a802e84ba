// Name entry by gamepad: each pad release becomes the keyboard's key releases for the same edit.
#include "core/scores/name_pad.h"

#include <string>

#include "core/scores/name_keys.h"

namespace veltoro {

namespace {

// The accented letters in the order of their plain letter, the acute form before the caron one.
void append_accented(std::string& letters, bool upper_case) {
  for (uint16_t letter = 'A'; letter <= 'Z'; ++letter) {
    for (const uint8_t accent : {accent_acute, accent_caron}) {
      if (const uint8_t c = accented_letter(accent, letter, upper_case))
        letters.push_back(static_cast<char>(c));
    }
  }
}

std::string make_letters() {
  std::string letters;
  for (char c = 'A'; c <= 'Z'; ++c)
    letters.push_back(c);
  for (char c = 'a'; c <= 'z'; ++c)
    letters.push_back(c);
  for (char c = '0'; c <= '9'; ++c)
    letters.push_back(c);
  letters.push_back(' ');
  append_accented(letters, true);
  append_accented(letters, false);
  return letters;
}

// The letter that steps from c one place up (+1) or down (-1) the list; a character not in the
// list steps to the list's first letter (up) or last (down).
uint8_t stepped_letter(uint8_t c, int direction) {
  const std::string_view letters = name_pad_letters();
  const std::size_t count = letters.size();
  const std::size_t at = letters.find(static_cast<char>(c));
  std::size_t next = 0;
  if (at == std::string_view::npos)
    next = direction > 0 ? 0 : count - 1;
  else
    next = direction > 0 ? (at + 1) % count : (at + count - 1) % count;
  return static_cast<uint8_t>(letters[next]);
}

// Typing c where nothing is erased first: a pending accent or hidden code of the keyboard is
// ended by Esc, which name entry otherwise ignores.
std::vector<KeyRelease> fresh_typing(const name_editor& editor, uint8_t c) {
  std::vector<KeyRelease> keys;
  if (editor.code_state != 0)
    keys.push_back({vk::escape, 0});
  for (const KeyRelease& key : keys_typing(c))
    keys.push_back(key);
  return keys;
}

}  // namespace

std::string_view name_pad_letters() {
  static const std::string letters = make_letters();
  return letters;
}

std::vector<KeyRelease> keys_typing(uint8_t c) {
  if (c >= 'A' && c <= 'Z')
    return {{c, mod_shift}};
  if (c >= 'a' && c <= 'z')
    return {{static_cast<uint16_t>(c - 32), 0}};
  if ((c >= '0' && c <= '9') || c == ' ')
    return {{c, 0}};
  for (uint16_t letter = 'A'; letter <= 'Z'; ++letter) {
    for (const uint8_t accent : {accent_acute, accent_caron}) {
      const uint8_t dead_key_modifiers = accent == accent_acute ? 0 : mod_shift;
      if (accented_letter(accent, letter, true) == c)
        return {{vk::oem_5, dead_key_modifiers}, {letter, mod_shift}};
      if (accented_letter(accent, letter, false) == c)
        return {{vk::oem_5, dead_key_modifiers}, {letter, 0}};
    }
  }
  return {};
}

std::vector<KeyRelease> name_pad_keys(const name_editor& editor, pad_button button) {
  const std::string_view letters = name_pad_letters();
  const std::size_t caret = editor.caret;  // 1-based
  switch (button) {
    case pad_button::up:
    case pad_button::down: {
      const int direction = button == pad_button::up ? 1 : -1;
      if (caret <= 1)
        return fresh_typing(editor,
                            static_cast<uint8_t>(direction > 0 ? letters.front() : letters.back()));
      const auto before = static_cast<uint8_t>(editor.text[caret - 2]);
      std::vector<KeyRelease> keys{{vk::back, 0}};
      for (const KeyRelease& key : keys_typing(stepped_letter(before, direction)))
        keys.push_back(key);
      return keys;
    }
    case pad_button::right:
    case pad_button::a:
      if (caret < editor.text.size())
        return {{vk::right, 0}};
      return fresh_typing(editor, static_cast<uint8_t>(letters.front()));
    case pad_button::left:
      return {{vk::left, 0}};
    case pad_button::b:
      return {{vk::back, 0}};
    case pad_button::start:
      return {{vk::enter, 0}};
    case pad_button::back:
      return {{vk::escape, 0}};
  }
  return {};
}

}  // namespace veltoro
