// The mouse over the window: highlighting and choosing menu lines, changing the settings,
// leaving a match, and moves on the board with a ghost under the pointer.
#include "game/input/screen_input.h"
#include "game/tvel.h"
#include "view/score_line.h"

namespace veltoro {
namespace {

// The board's code of a cell: col + 8 * row, always positive.
int32_t cell_code(cell c) {
  return c.col + 8 * c.row;
}

// Line line of window red, every other line black.
void highlight_line(tokno& window, int32_t line) {
  for (std::size_t i = 0; i < window.lines.size(); ++i)
    window.lines[i].colour = static_cast<int32_t>(i) == line ? colour_red : colour_black;
}

}  // namespace

void Tvel::FormMouseDown(MouseButton button, int /*x*/, int /*y*/) {
  if (starting())
    return;
  const bool left = button == MouseButton::left;
  if (left && screen_state == screen::match && person_to_move())
    board.pressed = board.hover;
  if (!left)
    return;
  if (const screen_input* input = input_of(screen_state))
    if (tokno* window = input->window(*this))
      window->pressed = window->hover;
}

void Tvel::FormMouseMove(int x, int y) {
  if (starting() || screen_state == screen::transition)
    return;
  bool wants_redraw = false;

  if (screen_state == screen::match && person_to_move()) {
    if (const std::optional<cell> c = board.pick_cell(x, y)) {
      if (cell_code(*c) != board.hover) {
        board.hover = cell_code(*c);
        tahaj(true, c->col, c->row);  // shows the ghost and redraws
      }
    } else if (board.hover != -1) {
      // Off the board: no ghost, and the plain score line again.
      board.hover = -1;
      write_score_line(match_panel, side_to_move, side_score[side_to_move], 0);
      for (auto& column : board.ghost)
        column.fill(0);
      wants_redraw = true;
    }
  }

  const screen_input* input = input_of(screen_state);
  if (tokno* window = input ? input->window(*this) : nullptr) {
    const int32_t line = window->line_at(x, y);
    if (line != window->hover) {
      const int32_t last = static_cast<int32_t>(window->lines.size()) - 1;
      // On the match panel only the last line ("Leave game") counts as under the pointer.
      const int32_t hover = !input->last_line_only || line == last ? line : -1;
      if (hover != -1)
        zvuk(cue::pointing);
      window->hover = hover;
      highlight_line(*window, line);
      wants_redraw = true;
    }
  }

  if (wants_redraw)
    redraw(*this);
}

// A release counts whichever button went up.
void Tvel::FormMouseUp(MouseButton /*button*/, int x, int y) {
  if (starting() || screen_state == screen::transition)
    return;

  if (screen_state == screen::match && person_to_move() && board.pressed > 0) {
    if (const std::optional<cell> c = board.pick_cell(x, y)) {
      const int n = board.turn_all(true, c->col, c->row, side_to_move);
      if (n > 0 && cell_code(*c) == board.pressed)
        tahaj(false, c->col, c->row);  // may end the match
    }
  }

  const screen state = screen_state;
  const screen_input* input = input_of(state);
  tokno* window = input ? input->window(*this) : nullptr;
  if (!window)
    return;
  if (input->last_line_only) {
    const int32_t last = static_cast<int32_t>(window->lines.size()) - 1;
    if (window->pressed != window->hover || window->line_at(x, y) != last)
      return;
    zvuk(cue::choose);
    run_line_action(*this, line_action_of(*input, last), last);  // leaves the match
    return;
  }
  if (window->hover != window->pressed)
    return;  // released elsewhere than pressed
  if (window->hover != -1)
    zvuk(cue::choose);
  const int32_t line = window->line_at(x, y);
  run_line_action(*this, line_action_of(*input, line), line);
  if (state != screen::main_menu)
    redraw(*this);
}

}  // namespace veltoro
