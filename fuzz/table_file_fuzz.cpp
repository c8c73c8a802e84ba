// Feeds arbitrary bytes to the table-file decoder, and draws the shown table of a file it
// accepts in the high-score window. The first byte chooses: odd, the input is made a whole file
// with the right check word (bit 1: and settings in range), so that the rows are read; even, the
// bytes after it are the file exactly as they come.
#include <cstdint>
#include <memory>
#include <span>

#include "assets/tbmp.h"
#include "core/bitmap32.h"
#include "core/scores/table_file_codec.h"
#include "fuzz_check.h"
#include "table_file_input.h"
#include "view/canvas.h"
#include "view/draw_target.h"
#include "view/ttabulka.h"

namespace {

using namespace veltoro;

// The high-score window over a frame of its own, as the game draws it.
struct Window {
  Bitmap32 frame{640, 480};
  tbmp sprites{frame};
  Canvas canvas{frame};
  DrawTarget target{frame, sprites, canvas};
  ttabulka table;
  Window() {
    table.x = 5;
    table.y = 5;
  }
};

Window& window() {
  static Window* w = new Window();
  return *w;
}

void check_decoded(const decoded_table_file& decoded, std::span<const uint8_t> file) {
  fuzz_check(decoded.tables.has_value() == (decoded.check == table_check::accepted),
             "rows exactly when the file is accepted");
  if (decoded.check == table_check::wrong_size) {
    fuzz_check(file.size() != table_file_size, "only a file of another size has the wrong size");
    return;
  }
  fuzz_check(file.size() == table_file_size, "a file of the right size is read");
  if (decoded.check_word_right())
    fuzz_check(decoded.trailer.settings_in_range() == (decoded.check == table_check::accepted),
               "accepted exactly when the settings are in range");
  if (!decoded.tables)
    return;
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      const tscore_row& row = decoded.tables->at(t, r);
      fuzz_check(row.names[+1].length <= 30 && row.names[-1].length <= 30, "names fit the file");
    }
  }
  // What is accepted is written back as the same tables and settings.
  const auto again = decode_table_file(encode_table_file(*decoded.tables, decoded.trailer));
  fuzz_check(again.check == table_check::accepted, "a file the game writes is accepted");
  table_trailer settings = again.trailer;
  settings.check_word = decoded.trailer.check_word;  // the rows' bytes may differ past a name
  fuzz_check(settings == decoded.trailer, "the settings survive a save");
  for (int t = 0; t < table_count; ++t)
    fuzz_check(again.tables->tables[t] == decoded.tables->tables[t], "the rows survive a save");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t mode = data[0];
  const std::span<const uint8_t> rest(data + 1, size - 1);
  decoded_table_file decoded;
  if (mode & fix_check_word) {
    const auto file = table_file_from(rest, mode);
    decoded = decode_table_file(file);
    fuzz_check(decoded.check_word_right(), "a file with its own check word passes the check");
    check_decoded(decoded, file);
  } else {
    decoded = decode_table_file(rest);
    check_decoded(decoded, rest);
  }
  if (decoded.tables) {
    // The table the file says is shown, as the game draws it after the load.
    Window& w = window();
    w.table.draw_table(w.target, *decoded.tables, decoded.trailer.shown_table);
  }
  return 0;
}
