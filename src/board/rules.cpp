#include "app/tvel.h"
#include "board/move_lock.h"

namespace veltoro {

tdoska::tdoska(uint8_t& move_lock, const uint8_t& screen_state)
    : move_lock_(&move_lock), screen_state_(&screen_state) {
  sprite = spr::doska;
  duration = 0;
}

int tdoska::turn_line(bool into_ghost, uint8_t col, uint8_t row, int8_t dcol, int8_t drow,
                      side_t side) {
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
  auto& layer = into_ghost ? ghost : stones;
  int turned = 0;
  for (; c != col || r != row; c -= dcol, r -= drow) {
    layer[c][r] = side;
    ++turned;
  }
  return turned;
}

int tdoska::turn_all(bool into_ghost, uint8_t col, uint8_t row, side_t side) {
  static constexpr int8_t directions[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                              {1, 1},   {1, 0},  {1, -1}, {0, -1}};
  move_lock_scope lock(move_lock(), *screen_state_);
  ghost = {};
  if (stones[col][row] != 0)
    return 0;
  int count = 0;
  for (const auto& d : directions) {
    if (!lock.holds())
      break;
    count += turn_line(into_ghost, col, row, d[0], d[1], side);
  }
  return count;
}

int Tvel::pocet(side_t side) const {
  int count = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      count += board.stones[col][row] == side;
  return count;
}

bool Tvel::zakys(side_t side) {
  const grid8<int8_t> saved = board.ghost;
  bool stuck = true;
  // Every cell is tried, also after the first legal move is found.
  for (uint8_t col = 1; col <= 8; ++col)
    for (uint8_t row = 1; row <= 8; ++row)
      if (board.turn_all(true, col, row, side) > 0)
        stuck = false;
  board.ghost = saved;
  return stuck;
}

void Tvel::hrapoz() {
  board.colour[+1] = static_cast<uint8_t>(random.below(8));
  board.colour[-1] = static_cast<uint8_t>(random.below(7));
  if (board.colour[-1] == board.colour[+1])
    board.colour[-1] = 7;
  board.stones = {};
  board.ghost = {};
  side_to_move = +1;
  board.stones[4][4] = -1;
  board.stones[5][5] = -1;
  board.stones[4][5] = +1;
  board.stones[5][4] = +1;
}

}  // namespace veltoro
