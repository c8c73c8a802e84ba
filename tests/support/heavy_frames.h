#pragma once
// The two frames whose composition cost matters most, shared by the allocation test and the
// composition benchmark.
#include <string>

#include "game/tvel.h"

namespace veltoro::drawing_test {

// The heaviest frame: the high-score view with every window partly on screen and ten rows with
// all decorations and names long enough to be fitted.
inline void set_up_heaviest(Tvel& game) {
  game.screen_state = screen::high_scores;
  game.options_menu.x = 600;
  game.options_menu.y = 150;
  game.main_menu.x = 560;
  game.main_menu.y = 300;
  game.match_panel.x = 50;
  game.match_panel.y = -150;
  game.scores_menu.x = 350;
  game.scores_menu.y = 360;
  game.score_table.x = 5;
  game.score_table.y = 5;
  game.mark_item.y = -100;
  game.logo_item.y = -20;
  game.title_item.y = -50;
  game.board.x = -200;
  game.board.y = 300;
  game.shown_table = 4;
  for (int rank = 1; rank <= table_rows; ++rank) {
    tscore_row& row = game.tables.at(4, rank);
    row.styles[+1] = static_cast<uint8_t>(0x78 | (rank % 8));
    row.styles[-1] = static_cast<uint8_t>(0x78 | ((rank + 3) % 8));
    row.names[+1].assign(std::string(30, static_cast<char>('A' + rank)));
    row.names[-1].assign("Nearly-of-a-geniuS and more " + std::to_string(rank));
  }
}

// A match frame: board in the middle with stones, ghosts and the cursor; the panel with a ghost
// count on its score line.
inline void set_up_match(Tvel& game) {
  game.screen_state = screen::match;
  game.board.x = 112;
  game.board.y = 30;
  game.board.colour[+1] = 1;
  game.board.colour[-1] = 6;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      game.board.stones[c][r] = static_cast<int8_t>((c + r) % 3 == 0 ? 0 : (c + r) % 2 ? 1 : -1);
  game.board.ghost[3][3] = +1;
  game.board.ghost[4][3] = +1;
  game.board.cursor_col = 4;
  game.board.cursor_row = 4;
  game.board.cursor_shown = true;
  game.match_panel.x = -120;
  game.match_panel.y = -130;
  game.match_panel.lines[3].text = "       1: 1023+12";
  game.side_score[+1] = 1023;
  game.side_score[-1] = 990;
  game.side_to_move = -1;
}

}  // namespace veltoro::drawing_test
