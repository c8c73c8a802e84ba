#include <initializer_list>

#include "app/tvel.h"

namespace veltoro {

namespace {

// One glide of a transition: the item, its target and the glide's length.
struct glide_order {
  tpolozka& item;
  int32_t x;
  int32_t y;
  int32_t ms;
};

// Starts the glides in the order given (top of the screen's item list first); an item already
// resting at its target stays as it is.
void start_glides(std::initializer_list<glide_order> glides) {
  for (const glide_order& g : glides)
    g.item.glide_to(g.x, g.y, g.ms);
}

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
  screen_state = screen::transition;
  reset_window(main_menu);
  // The demonstration match goes on behind the menu, from whatever the board holds.
  side_kind[-1] = 1;
  side_kind[+1] = 1;
  start_glides({{logo_item, 20, 220, 1000},
                {title_item, 250, 30, 1000},
                {mark_item, 0, 0, 1000},
                {board, -200, 300, 2000},
                {main_menu, 320, 155, 1000},
                {options_menu, 640, 150, 2000},
                {scores_menu, 200, 480, 2000},
                {match_panel, 50, -287, 2000},
                {score_table, -630, 100, 2000}});
  screen_state = screen::main_menu;
  pobez();
}

void Tvel::hra_nastavenia() {
  screen_state = screen::transition;
  reset_window(options_menu);
  start_glides({{logo_item, -20, -56, 2000},
                {title_item, 100, -107, 2000},
                {mark_item, 400, -168, 2000},
                {main_menu, 640, 450, 2000},
                {options_menu, 320, 155, 1000}});
  screen_state = screen::options;
  pobez();
}

void Tvel::hra_tabulka() {
  screen_state = screen::transition;
  reset_window(scores_menu);
  start_glides({{logo_item, -20, -56, 2000},
                {title_item, 100, -107, 2000},
                {mark_item, 400, -168, 2000},
                {main_menu, 640, 450, 2000},
                {scores_menu, 350, 360, 1000},
                {score_table, 5, 5, 1000}});
  screen_state = screen::high_scores;
  pobez();
}

void Tvel::hra_suboj() {
  screen_state = screen::transition;
  for (auto& column : board.stones)
    column.fill(0);
  for (auto& column : board.ghost)
    column.fill(0);
  side_kind[-1] = player2_kind;
  side_kind[+1] = player1_kind;
  side_to_move = +1;
  board.stones[4][4] = -1;
  board.stones[5][4] = +1;
  board.stones[4][5] = +1;
  board.stones[5][5] = -1;
  board.colour[-1] = player2_colour;
  board.colour[+1] = player1_colour;
  computer_countdown = 0;
  fill_match_panel_lines();
  side_score[-1] = 1000;
  side_score[+1] = 1000;
  board.hover = -1;
  board.pressed = -1;
  match_panel.hover = -1;
  match_panel.pressed = -1;
  board.cursor_col = 4;
  board.cursor_row = 4;
  board.cursor_shown = false;
  match_panel.marker_shown = false;
  start_glides({{logo_item, -20, -56, 2000},
                {title_item, 100, -107, 2000},
                {mark_item, 400, -168, 2000},
                {board, 112, 30, 1000},
                {main_menu, 640, 450, 2000},
                {match_panel, -120, -130, 1000}});
  screen_state = screen::match;
  pobez();
}

}  // namespace veltoro
