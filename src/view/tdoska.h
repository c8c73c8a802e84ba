#pragma once
#include <cstdint>
#include <optional>

#include "assets/sprite_ids.h"
#include "core/board/side.h"
#include "core/screen.h"
#include "view/tpolozka.h"

namespace veltoro {

struct DrawTarget;

// The board: stones, the ghost layer, the stone colours of both sides and the keyboard cursor.
// It follows the lock rule through the game's move_lock and screen_state, which it refers to.
class tdoska : public tpolozka {
 public:
  grid8<int8_t> stones{};  // 0 empty, +1/-1 a stone of that side
  grid8<int8_t> ghost{};   // 0 nothing, else the side of the ghosted move
  by_side<uint8_t> colour;
  uint8_t cursor_col = 0;  // the keyboard cursor's cell, 1..8 each
  uint8_t cursor_row = 0;
  bool cursor_shown = false;  // the cursor shows (after the first cursor key of a match)

  // A board bound to the game's lock and screen state.
  tdoska(screen& move_lock, const screen& screen_state);

  // One direction of the capture rule from (col, row); returns the number of stones turned,
  // written into ghost or stones. Never writes or tests (col, row) itself.
  int turn_line(bool into_ghost, uint8_t col, uint8_t row, int8_t dcol, int8_t drow, side_t side);
  // The whole capture rule for a stone of side on (col, row): empties the ghost layer, then
  // turns in all eight directions under the lock rule; returns the capture count.
  int turn_all(bool into_ghost, uint8_t col, uint8_t row, side_t side);

  // Draws the board picture, its stones, ghost stones and (on the match screen) the cursor.
  void draw(DrawTarget& target, bool match_screen) const;
  // The cell under window point (px, py), if any.
  std::optional<cell> pick_cell(int px, int py) const;

 private:
  screen* move_lock_;
  const screen* screen_state_;
};

}  // namespace veltoro
