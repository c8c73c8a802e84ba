#include "core/board/capture_rules.h"

#include <cassert>

namespace veltoro {

int turn_line(const stone_grid& stones, stone_grid& layer, uint8_t col, uint8_t row, int8_t dcol,
              int8_t drow, side_t side) {
  assert(col >= 1 && col <= 8 && row >= 1 && row <= 8);
  assert(side == +1 || side == -1);
  assert(dcol >= -1 && dcol <= 1 && drow >= -1 && drow <= 1 && (dcol != 0 || drow != 0));
  const auto on_board = [](int v) { return v >= 1 && v <= 8; };
  int c = col, r = row;
  bool passed = false;
  // The cell two steps ahead is tested first, so no cell off the board is read.
  while (on_board(c + 2 * dcol) && on_board(r + 2 * drow) && stones[c + dcol][r + drow] == -side) {
    c += dcol;
    r += drow;
    passed = true;
  }
  if (!passed || stones[c + dcol][r + drow] != side)
    return 0;
  int turned = 0;
  for (; c != col || r != row; c -= dcol, r -= drow) {
    layer[c][r] = side;
    ++turned;
  }
  return turned;
}

int capture_count(const stone_grid& stones, uint8_t col, uint8_t row, side_t side) {
  if (stones[col][row] != 0)
    return 0;
  stone_grid scratch = stones;
  int count = 0;
  for (const auto& d : capture_directions)
    count += turn_line(stones, scratch, col, row, d[0], d[1], side);
  return count;
}

bool has_move(const stone_grid& stones, side_t side) {
  for (uint8_t col = 1; col <= 8; ++col)
    for (uint8_t row = 1; row <= 8; ++row)
      if (capture_count(stones, col, row, side) > 0)
        return true;
  return false;
}

int place_stone(stone_grid& stones, uint8_t col, uint8_t row, side_t side) {
  int count = 0;
  for (const auto& d : capture_directions)
    count += turn_line(stones, stones, col, row, d[0], d[1], side);
  stones[col][row] = side;
  return count;
}

stone_grid start_position() {
  stone_grid stones{};
  stones[4][4] = -1;
  stones[5][5] = -1;
  stones[4][5] = +1;
  stones[5][4] = +1;
  return stones;
}

int count_stones(const stone_grid& stones, side_t side) {
  int count = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      count += stones[col][row] == side;
  return count;
}

}  // namespace veltoro
