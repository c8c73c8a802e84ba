// Keyboard navigation: the marker and Enter in the menus, stepping the settings and tables with
// Left and Right, the board cursor with its ghost and Enter in a match. Name entry has its own
// handler.
#include "game/input/setting_steps.h"
#include "game/tvel.h"
#include "platform/keys.h"

namespace veltoro {
namespace {

constexpr uint8_t choose_cue = 5;  // plays to its end

// What a key means in the menus and on the board; letters count with or without Shift.
enum class key_group : uint8_t { none, confirm, back, up, down, left, right };

key_group group_of(uint16_t key) {
  switch (key) {
    case vk::enter:
    case vk::space:
      return key_group::confirm;
    case vk::escape:
      return key_group::back;
    case vk::up:
    case 'Q':
      return key_group::up;
    case vk::down:
    case 'A':
      return key_group::down;
    case vk::left:
    case 'O':
      return key_group::left;
    case vk::right:
    case 'P':
      return key_group::right;
    default:
      return key_group::none;
  }
}

void redraw(Tvel& g) {
  if (!g.gliding)
    g.prekresli(true);
}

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

void main_menu_key(Tvel& g, key_group group) {
  switch (group) {
    case key_group::confirm:
      g.zvuk(choose_cue);
      switch (g.main_menu.marker_line) {
        case 0:
          g.hra_suboj();
          break;
        case 1:
          g.hra_nastavenia();
          break;
        case 2:
          g.hra_tabulka();
          break;
        case 3:
          g.FormClose();
          break;
        default:
          break;
      }
      break;
    case key_group::back:
      g.FormClose();  // no cue
      break;
    case key_group::up:
      marker_up(g, g.main_menu);
      break;
    case key_group::down:
      marker_down(g, g.main_menu);
      break;
    default:
      break;
  }
}

void high_scores_key(Tvel& g, key_group group) {
  tokno& menu = g.scores_menu;
  switch (group) {
    case key_group::confirm:
    case key_group::right:
      if (group == key_group::confirm || menu.marker_line != 1)
        g.zvuk(choose_cue);
      if (menu.marker_line == 0) {
        g.shown_table = step_up(g.shown_table, last_table);
        menu.marker_shown = true;
        redraw(g);
      } else if (menu.marker_line == 1 && group == key_group::confirm) {
        g.hra_zaciatok();
      }
      break;
    case key_group::left:
      if (menu.marker_line != 1)
        g.zvuk(choose_cue);
      if (menu.marker_line == 0) {
        g.shown_table = step_down(g.shown_table, last_table);
        menu.marker_shown = true;
        redraw(g);
      }
      break;
    case key_group::back:
      g.hra_zaciatok();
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

void options_key(Tvel& g, key_group group) {
  const int32_t line = g.options_menu.marker_line;
  switch (group) {
    case key_group::confirm:
    case key_group::right:
      if (group == key_group::confirm || line != 0)
        g.zvuk(choose_cue);
      if (line == 0 && group == key_group::confirm)
        g.hra_zaciatok();
      else
        step_option_forward(line, g.player1_kind, g.player1_colour, g.player2_kind,
                            g.player2_colour);
      redraw(g);
      break;
    case key_group::left:
      if (line != 0)
        g.zvuk(choose_cue);
      if (line == 1)
        g.player1_kind = step_down(g.player1_kind, last_kind);
      else if (line == 2)
        g.player1_colour = colour_down(g.player1_colour, g.player2_colour);
      else if (line == 3)
        g.player2_kind = step_down(g.player2_kind, last_kind);
      else if (line == 4)
        g.player2_colour = colour_down(g.player2_colour, g.player1_colour);
      redraw(g);
      break;
    case key_group::back:
      g.hra_zaciatok();
      break;
    case key_group::up:
      marker_up(g, g.options_menu);
      break;
    case key_group::down:
      marker_down(g, g.options_menu);
      break;
    default:
      break;
  }
}

void match_key(Tvel& g, key_group group) {
  tdoska& b = g.board;
  const bool human_to_move = g.side_kind[g.side_to_move] == 0;
  if (!human_to_move && group != key_group::back)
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
      g.hra_zaciatok();  // the match is dropped
      return;
    default:
      return;
  }
  if (group != key_group::confirm)
    b.cursor_shown = true;  // also at the edge, where the cursor stays
  if (b.cursor_shown && g.side_kind[g.side_to_move] == 0)
    g.tahaj(group != key_group::confirm, b.cursor_col, b.cursor_row);
}

}  // namespace

void Tvel::FormFormKeyUp(uint16_t key, uint8_t shift) {
  if (starting() || screen_state == screen::transition)
    return;
  const key_group group = group_of(key);
  switch (screen_state) {
    case screen::main_menu:
      main_menu_key(*this, group);
      break;
    case screen::high_scores:
      high_scores_key(*this, group);
      break;
    case screen::options:
      options_key(*this, group);
      break;
    case screen::match:
      match_key(*this, group);
      break;
    case screen::match_over:
      if (group == key_group::confirm || group == key_group::back)
        hra_zapis();
      break;
    case screen::name_entry:
      name_entry_key(key, shift);
      break;
    default:
      break;
  }
}

}  // namespace veltoro
