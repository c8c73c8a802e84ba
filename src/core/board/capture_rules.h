#pragma once
#include <cstdint>

#include "core/board/side.h"

namespace veltoro {

// The stones of a board: 0 empty, +1/-1 a stone of that side, indexed [col][row] 1..8.
using stone_grid = grid8<int8_t>;

// The capture counts of one side for all 64 cells, indexed [col][row].
using capture_map = grid8<int32_t>;

// The eight directions of the capture rule as (dcol, drow), in the order a move turns them.
inline constexpr int8_t capture_directions[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                                    {1, 1},   {1, 0},  {1, -1}, {0, -1}};

// One direction of the capture rule for a stone of side on (col, row) of stones: when a run of
// opposing stones is closed by a stone of side, writes side into layer on the run's cells and
// returns their number, else returns 0. Never writes or tests (col, row) itself; layer may be
// stones.
int turn_line(const stone_grid& stones, stone_grid& layer, uint8_t col, uint8_t row, int8_t dcol,
              int8_t drow, side_t side);

// The number of stones a stone of side on (col, row) would turn: 0 on an occupied cell.
int capture_count(const stone_grid& stones, uint8_t col, uint8_t row, side_t side);

// True when side has a legal move on stones.
bool has_move(const stone_grid& stones, side_t side);

// Makes the move of side on the empty cell (col, row): turns every closed run and places the
// stone. Returns the number of stones turned.
int place_stone(stone_grid& stones, uint8_t col, uint8_t row, side_t side);

// The board a game starts from: two stones of each side crossed on the centre four cells.
stone_grid start_position();

// The number of cells of stones holding a stone of side.
int count_stones(const stone_grid& stones, side_t side);

}  // namespace veltoro
