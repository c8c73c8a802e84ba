// Keyboard navigation: the marker and Enter in the menus, stepping the settings and tables with
// Left and Right, the board cursor with its ghost and Enter in a match. Name entry has its own
// handler. Which window, which line action and what Esc does come from the responder table.
#include "game/input/screen_input.h"
#include "game/input/screen_keys.h"
#include "game/input/setting_steps.h"
#include "game/tvel.h"

namespace veltoro {
namespace {

void marker_up(Tvel& g, tokno& window) {
  if (window.marker_line > 0)
    --window.marker_line;
  window.marker_shown = true;
  redraw(g);
}

void marker_down(Tvel& g, tokno& window) {
  if (window.marker_line < static_cast<int32_t>(window.lines.size()) - 1)
    ++window.marker_line;
  window.marker_shown = true;
  redraw(g);
}

// The responder of the current screen, which every screen with a key handler has.
const screen_input& current(const Tvel& g) {
  return *input_of(g.screen_state);
}

}  // namespace

void main_menu_keys(Tvel& g, key_group group, uint16_t, uint8_t) {
  tokno& menu = *current(g).window(g);
  switch (group) {
    case key_group::confirm:
      g.zvuk(cue::choose);
      run_line_action(g, line_action_of(current(g), menu.marker_line), menu.marker_line);
      break;
    case key_group::back:
      run_line_action(g, current(g).back, menu.marker_line);  // no cue
      break;
    case key_group::up:
      marker_up(g, menu);
      break;
    case key_group::down:
      marker_down(g, menu);
      break;
    default:
      break;
  }
}

void high_scores_keys(Tvel& g, key_group group, uint16_t, uint8_t) {
  tokno& menu = *current(g).window(g);
  const int32_t line = menu.marker_line;
  const line_action action = line_action_of(current(g), line);
  const bool steps = action == line_action::next_table;
  switch (group) {
    case key_group::confirm:
    case key_group::right:
    case key_group::left:
      // Left and Right work only on the table's line; Enter chooses any line.
      if (!steps && group != key_group::confirm)
        break;
      g.zvuk(cue::choose);
      if (group == key_group::left)
        g.shown_table = step_down(g.shown_table, last_table);
      else
        run_line_action(g, action, line);
      if (steps) {
        menu.marker_shown = true;
        redraw(g);
      }
      break;
    case key_group::back:
      run_line_action(g, current(g).back, line);
      break;
    case key_group::up:
      marker_up(g, menu);
      break;
    case key_group::down:
      // The marker reaches the table name and "To menU" only.
      if (menu.marker_line == 0)
        menu.marker_line = 1;
      menu.marker_shown = true;
      redraw(g);
      break;
    default:
      break;
  }
}

void options_keys(Tvel& g, key_group group, uint16_t, uint8_t) {
  tokno& menu = *current(g).window(g);
  const int32_t line = menu.marker_line;
  const line_action action = line_action_of(current(g), line);
  const bool steps = action == line_action::step_option;
  switch (group) {
    case key_group::confirm:
    case key_group::right:
      if (steps || group == key_group::confirm) {
        g.zvuk(cue::choose);
        run_line_action(g, action, line);
      }
      redraw(g);
      break;
    case key_group::left:
      if (steps) {
        g.zvuk(cue::choose);
        step_option_backward(line, g.player1_kind, g.player1_colour, g.player2_kind,
                             g.player2_colour);
      }
      redraw(g);
      break;
    case key_group::back:
      run_line_action(g, current(g).back, line);
      break;
    case key_group::up:
      marker_up(g, menu);
      break;
    case key_group::down:
      marker_down(g, menu);
      break;
    default:
      break;
  }
}

void match_keys(Tvel& g, key_group group, uint16_t, uint8_t) {
  tdoska& b = g.board;
  if (!g.person_to_move() && group != key_group::back)
    return;
  switch (group) {
    case key_group::left:
      if (b.cursor_col > 1)
        --b.cursor_col;
      break;
    case key_group::right:
      if (b.cursor_col < 8)
        ++b.cursor_col;
      break;
    case key_group::up:
      if (b.cursor_row < 8)
        ++b.cursor_row;
      break;
    case key_group::down:
      if (b.cursor_row > 1)
        --b.cursor_row;
      break;
    case key_group::confirm:
      if (b.turn_all(true, b.cursor_col, b.cursor_row, g.side_to_move) <= 0)
        return;  // not a move
      break;
    case key_group::back:
      run_line_action(g, current(g).back, 0);  // the match is dropped
      return;
    default:
      return;
  }
  if (group != key_group::confirm)
    b.cursor_shown = true;  // also at the edge, where the cursor stays
  if (b.cursor_shown && g.person_to_move())
    g.tahaj(group != key_group::confirm, b.cursor_col, b.cursor_row);
}

void match_over_keys(Tvel& g, key_group group, uint16_t, uint8_t) {
  if (group == key_group::confirm || group == key_group::back)
    run_line_action(g, current(g).back, 0);
}

void name_entry_keys(Tvel& g, key_group, uint16_t key, uint8_t shift) {
  g.name_entry_key(key, shift);
}

void Tvel::FormFormKeyUp(uint16_t key, uint8_t shift) {
  if (starting() || screen_state == screen::transition)
    return;
  if (const screen_input* input = input_of(screen_state))
    input->key(*this, group_of(key), key, shift);
}

}  // namespace veltoro
