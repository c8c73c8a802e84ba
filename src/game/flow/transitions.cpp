#include "core/board/capture_rules.h"
#include "core/board/match_score.h"
#include "game/flow/item_places.h"
#include "game/tvel.h"

namespace veltoro {

namespace {

// The window a transition brings in starts with nothing under the pointer, so no line lit,
// nothing pressed and its keyboard marker hidden.
void reset_window(tokno& window) {
  window.hover = -1;
  window.show_resting_colours();
  window.pressed = -1;
  window.marker_shown = false;
  window.marker_line = 0;
}

}  // namespace

void Tvel::hra_zaciatok() {
  if (screen_state == screen::options || screen_state == screen::high_scores)
    save_as_it_goes();
  screen_state = screen::transition;
  reset_window(main_menu);
  // The demonstration match goes on behind the menu, from whatever the board holds.
  side_kind[-1] = demonstration_kind;
  side_kind[+1] = demonstration_kind;
  start_glides({{logo_item, place::logo_shown, glide_in_ms},
                {title_item, place::title_shown, glide_in_ms},
                {mark_item, place::mark_shown, glide_in_ms},
                {board, place::board_behind_menus, glide_out_ms},
                {main_menu, place::main_menu_shown, glide_in_ms},
                {options_menu, place::options_away, glide_out_ms},
                {scores_menu, place::scores_menu_away, glide_out_ms},
                {match_panel, place::match_panel_away, glide_out_ms},
                {score_table, place::score_table_away, glide_out_ms}});
  screen_state = screen::main_menu;
  pobez();
}

void Tvel::hra_nastavenia() {
  screen_state = screen::transition;
  reset_window(options_menu);
  start_glides({{logo_item, place::logo_away, glide_out_ms},
                {title_item, place::title_away, glide_out_ms},
                {mark_item, place::mark_away, glide_out_ms},
                {main_menu, place::main_menu_away, glide_out_ms},
                {options_menu, place::options_shown, glide_in_ms}});
  screen_state = screen::options;
  pobez();
}

void Tvel::hra_tabulka() {
  screen_state = screen::transition;
  reset_window(scores_menu);
  start_glides({{logo_item, place::logo_away, glide_out_ms},
                {title_item, place::title_away, glide_out_ms},
                {mark_item, place::mark_away, glide_out_ms},
                {main_menu, place::main_menu_away, glide_out_ms},
                {scores_menu, place::scores_menu_shown, glide_in_ms},
                {score_table, place::score_table_shown, glide_in_ms}});
  screen_state = screen::high_scores;
  pobez();
}

void Tvel::hra_suboj() {
  screen_state = screen::transition;
  board.stones = start_position();
  board.ghost = {};
  side_kind[-1] = player2_kind;
  side_kind[+1] = player1_kind;
  side_to_move = +1;
  board.colour[-1] = player2_colour;
  board.colour[+1] = player1_colour;
  computer_countdown = 0;
  fill_match_panel_lines();
  side_score[-1] = starting_score;
  side_score[+1] = starting_score;
  board.hover = -1;
  board.pressed = -1;
  match_panel.hover = -1;
  match_panel.pressed = -1;
  board.cursor_col = 4;
  board.cursor_row = 4;
  board.cursor_shown = false;
  match_panel.marker_shown = false;
  start_glides({{logo_item, place::logo_away, glide_out_ms},
                {title_item, place::title_away, glide_out_ms},
                {mark_item, place::mark_away, glide_out_ms},
                {board, place::board_in_match, glide_in_ms},
                {main_menu, place::main_menu_away, glide_out_ms},
                {match_panel, place::match_panel_shown, glide_in_ms}});
  screen_state = screen::match;
  pobez();
}

}  // namespace veltoro
