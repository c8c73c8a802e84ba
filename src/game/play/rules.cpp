#include "core/board/capture_rules.h"
#include "core/board/stone_colours.h"
#include "game/tvel.h"

namespace veltoro {

int Tvel::pocet(side_t side) const {
  return count_stones(board.stones, side);
}

bool Tvel::zakys(side_t side) {
  const grid8<int8_t> saved = board.ghost;
  bool stuck = true;
  // Every cell is tried, also after the first legal move is found: each try checks the lock and
  // clears the ghost layer like any use of the capture rule, so the answer and what the board
  // holds afterwards never depend on where the first move lies.
  for (uint8_t col = 1; col <= 8; ++col)
    for (uint8_t row = 1; row <= 8; ++row)
      if (board.turn_all(true, col, row, side) > 0)
        stuck = false;
  board.ghost = saved;
  return stuck;
}

void Tvel::hrapoz() {
  board.colour[+1] = static_cast<uint8_t>(random.below(colour_count));
  board.colour[-1] = static_cast<uint8_t>(random.below(colour_count - 1));
  if (board.colour[-1] == board.colour[+1])
    board.colour[-1] = last_colour;
  board.stones = start_position();
  board.ghost = {};
  side_to_move = +1;
}

}  // namespace veltoro
