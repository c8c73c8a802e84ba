// What holds of the game's state between two handlers, whatever the player did.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/board/stone_colours.h"
#include "core/scores/name_editor.h"
#include "game/tvel.h"

namespace veltoro {

namespace {

bool is_side(int s) {
  return s == +1 || s == -1;
}

}  // namespace

const char* Tvel::check_invariants() const {
  if (screen_state > screen::transition)
    return "the screen is one of the seven";
  if (move_lock != lock_free && move_lock > screen::transition)
    return "the lock is free or holds a screen";
  if (!is_side(side_to_move))
    return "the side to move is +1 or -1";
  if (side_kind[+1] > last_kind || side_kind[-1] > last_kind || player1_kind > last_kind ||
      player2_kind > last_kind)
    return "every seat's kind is a player kind";
  if (player1_colour >= colour_count || player2_colour >= colour_count ||
      board.colour[+1] >= colour_count || board.colour[-1] >= colour_count)
    return "every colour is a stone colour";
  // Only a table file written by hand can give both players one colour; the game never does.
  if (board.colour[+1] == board.colour[-1] && player1_colour != player2_colour)
    return "the board's two colours differ";
  if (shown_table >= table_count)
    return "the table shown is one of the five";
  if (computer_countdown < 0)
    return "the computer's countdown never runs below 0";
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) {
      if (board.stones[c][r] < -1 || board.stones[c][r] > 1 || board.ghost[c][r] < -1 ||
          board.ghost[c][r] > 1)
        return "every cell holds nothing or a side";
    }
  }
  if (screen_state == screen::name_entry) {
    if (edit_row < 1 || edit_row > table_rows)
      return "the row under edit is one of the ten";
    if (!is_side(edit_field))
      return "the name under edit is the first or the second";
    const std::string_view name = edit_entry.names[edit_field].view();
    if (name.size() > longest_edited_name)
      return "the name under edit fits 30 characters and the caret";
    if (edit_cursor < 1 || edit_cursor > name.size() || name[edit_cursor - 1] != name_caret)
      return "the caret stands inside the name where edit_cursor says";
  }
  return nullptr;
}

void Tvel::assert_invariants() const {
#ifndef NDEBUG
  if (const char* broken = check_invariants()) {
    std::fprintf(stderr, "veltoro: broken after a handler: %s\n", broken);
    std::abort();
  }
#endif
}

}  // namespace veltoro
