// Plays arbitrary key releases into name entry after a person-against-person win. Each input
// byte pair is a key code and its modifier bits.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/test_game.h"

namespace {

struct Fixture {
  Fixture() : g(11) {
    g.platform.frame_cost_ms = 1000;  // glides end after a frame or two
    g.start();
    clean_tables = g.game.tables;
  }
  veltoro::TestGame g;
  veltoro::score_tables clean_tables;
};

Fixture& fixture() {
  static Fixture* f = new Fixture();
  return *f;
}

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// Enters name entry as the end of a won person-against-person match does.
void enter_name_entry(veltoro::Tvel& game) {
  game.side_kind[+1] = 0;
  game.side_kind[-1] = 0;
  game.side_score[+1] = 1900;
  game.side_score[-1] = 40;
  game.screen_state = veltoro::screen::match_over;
  game.hra_zapis();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fixture& f = fixture();
  veltoro::Tvel& game = f.g.game;
  game.tables = f.clean_tables;
  enter_name_entry(game);
  check(game.screen_state == veltoro::screen::name_entry, "name entry begins");
  for (size_t i = 0; i + 1 < size && game.screen_state == veltoro::screen::name_entry; i += 2) {
    const uint16_t key = data[i];
    const uint8_t modifiers = data[i + 1] & 7;
    game.FormFormKeyUp(key, modifiers);
    if (game.screen_state != veltoro::screen::name_entry)
      break;
    const std::string_view name = game.edit_entry.names[game.edit_field].view();
    check(name.size() <= 31, "name under edit fits 30 characters and the caret");
    check(std::count(name.begin(), name.end(), '|') == 1, "exactly one caret");
    check(game.edit_cursor >= 1 && game.edit_cursor <= name.size(), "caret position in range");
    check(name[game.edit_cursor - 1] == '|', "caret where edit_cursor says");
  }
  // Whatever happened, leave the table view for the next input.
  if (game.screen_state == veltoro::screen::name_entry) {
    game.FormFormKeyUp(13, 0);
    if (game.screen_state == veltoro::screen::name_entry)
      game.FormFormKeyUp(13, 0);
  }
  game.screen_state = veltoro::screen::high_scores;
  return 0;
}
