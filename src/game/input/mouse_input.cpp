// The mouse over the window: highlighting and choosing menu lines, changing the settings,
// leaving a match, and moves on the board with a ghost under the pointer.
#include "game/input/setting_steps.h"
#include "game/tvel.h"
#include "view/score_line.h"

namespace veltoro {
namespace {

constexpr uint8_t hover_cue = 1;   // the pointer comes onto a line
constexpr uint8_t choose_cue = 5;  // a line is chosen; plays to its end

// The window the mouse works on in the current screen, or none.
tokno* active_window(Tvel& g) {
  switch (g.screen_state) {
    case screen::main_menu:
      return &g.main_menu;
    case screen::high_scores:
      return &g.scores_menu;
    case screen::options:
      return &g.options_menu;
    case screen::match:
    case screen::match_over:
      return &g.match_panel;
    default:
      return nullptr;
  }
}

bool human_to_move(const Tvel& g) {
  return g.side_kind[g.side_to_move] == 0;
}

// The board's code of a cell: col + 8 * row, always positive.
int32_t cell_code(cell c) {
  return c.col + 8 * c.row;
}

// Line line of window red, every other line black.
void highlight_line(tokno& window, int32_t line) {
  for (std::size_t i = 0; i < window.lines.size(); ++i)
    window.lines[i].colour = static_cast<int32_t>(i) == line ? colour_red : colour_black;
}

void redraw(Tvel& g) {
  if (!g.gliding)
    g.prekresli(true);
}

// What choosing line of the menu of screen state does.
void choose_line(Tvel& g, uint8_t state, int32_t line) {
  switch (state) {
    case screen::main_menu:
      if (line == 0)
        g.hra_suboj();
      else if (line == 1)
        g.hra_nastavenia();
      else if (line == 2)
        g.hra_tabulka();
      else if (line == 3)
        g.FormClose();
      break;
    case screen::high_scores:
      if (line == 0)
        g.shown_table = step_up(g.shown_table, last_table);
      else if (line == 1)
        g.hra_zaciatok();
      break;
    case screen::options:
      if (line == 0)
        g.hra_zaciatok();
      else
        step_option_forward(line, g.player1_kind, g.player1_colour, g.player2_kind,
                            g.player2_colour);
      break;
    default:
      break;
  }
}

}  // namespace

void Tvel::FormMouseDown(MouseButton button, int /*x*/, int /*y*/) {
  if (starting())
    return;
  const bool left = button == MouseButton::left;
  if (left && screen_state == screen::match && human_to_move(*this))
    board.pressed = board.hover;
  if (!left)
    return;
  if (tokno* window = active_window(*this))
    window->pressed = window->hover;
}

void Tvel::FormMouseMove(int x, int y) {
  if (starting() || screen_state == screen::transition)
    return;
  bool wants_redraw = false;

  if (screen_state == screen::match && human_to_move(*this)) {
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

  switch (screen_state) {
    case screen::main_menu:
    case screen::high_scores:
    case screen::options: {
      tokno& window = *active_window(*this);
      const int32_t line = window.line_at(x, y);
      if (line != window.hover) {
        if (line != -1)
          zvuk(hover_cue);
        window.hover = line;
        highlight_line(window, line);
        wants_redraw = true;
      }
      break;
    }
    case screen::match:
    case screen::match_over: {
      // Only the last line ("Leave game") counts as under the pointer.
      const int32_t line = match_panel.line_at(x, y);
      if (line != match_panel.hover) {
        const int32_t last = static_cast<int32_t>(match_panel.lines.size()) - 1;
        if (line == last)
          zvuk(hover_cue);
        match_panel.hover = line == last ? line : -1;
        highlight_line(match_panel, line);
        wants_redraw = true;
      }
      break;
    }
    default:
      break;
  }

  if (wants_redraw)
    redraw(*this);
}

// A release counts whichever button went up.
void Tvel::FormMouseUp(MouseButton /*button*/, int x, int y) {
  if (starting() || screen_state == screen::transition)
    return;

  if (screen_state == screen::match && human_to_move(*this) && board.pressed > 0) {
    if (const std::optional<cell> c = board.pick_cell(x, y)) {
      const int n = board.turn_all(true, c->col, c->row, side_to_move);
      if (n > 0 && cell_code(*c) == board.pressed)
        tahaj(false, c->col, c->row);  // may end the match
    }
  }

  const uint8_t state = screen_state;
  switch (state) {
    case screen::main_menu:
    case screen::high_scores:
    case screen::options: {
      tokno& window = *active_window(*this);
      if (window.hover != window.pressed)
        return;  // released elsewhere than pressed
      if (window.hover != -1)
        zvuk(choose_cue);
      choose_line(*this, state, window.line_at(x, y));
      if (state != screen::main_menu)
        redraw(*this);
      break;
    }
    case screen::match:
    case screen::match_over: {
      const int32_t last = static_cast<int32_t>(match_panel.lines.size()) - 1;
      if (match_panel.pressed != match_panel.hover || match_panel.line_at(x, y) != last)
        return;
      zvuk(choose_cue);
      if (state == screen::match)
        hra_zaciatok();  // the match is dropped
      else
        hra_zapis();
      break;
    }
    default:
      break;
  }
}

}  // namespace veltoro
