// Feeds arbitrary bytes to the table-file loader as the file "veltoro.tab".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/test_game.h"

namespace {

veltoro::TestGame& game() {
  static veltoro::TestGame* g = new veltoro::TestGame(7);
  return *g;
}

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  veltoro::TestGame& g = game();
  if (FILE* f = std::fopen(g.table_file.c_str(), "wb")) {
    if (size > 0)
      std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  g.game.load_tables();
  check(g.game.player1_kind < 5 && g.game.player2_kind < 5, "kinds in range");
  check(g.game.player1_colour < 8 && g.game.player2_colour < 8, "colours in range");
  check(g.game.shown_table < 5, "shown table in range");
  for (int t = 0; t < veltoro::table_count; ++t) {
    for (int r = 1; r <= veltoro::table_rows; ++r) {
      const veltoro::tscore_row& row = g.game.tables.at(t, r);
      check(row.names[+1].length <= 30 && row.names[-1].length <= 30, "names fit the file");
    }
  }
  // What was loaded must draw without trouble.
  g.game.score_table.x = 5;
  g.game.score_table.y = 5;
  g.game.prekresli(false);
  return 0;
}
