#pragma once

#include "view/board_lattice.h"

namespace make_data {

// The board's cell lattice, the one the board view places stones on, relative to the board
// picture's top-left corner: a column is 48.9 px wide, a row 50 px high, and each row leans
// 15.1 px right of the one below it.
inline constexpr double column_step = veltoro::board_lattice::column_tenths / 10.0;
// Height of one row in pixels.
inline constexpr double row_step = veltoro::board_lattice::row_height;
// Rightward lean of one row over the row below it.
inline constexpr double row_lean = veltoro::board_lattice::lean_tenths / 10.0;
static_assert(column_step == 48.9 && row_lean == 15.1);
// Horizontal lean per pixel upward.
inline constexpr double lean_per_px = row_lean / row_step;

// Centre of the large stone of cell (col, row), both 1..8, before rounding: the stone's
// picture lies at lattice point + (2, 6) and is 44 x 32.
inline constexpr double stone_centre_x(int col, int row) {
  return (col - 1) * column_step + row * row_lean + veltoro::board_lattice::large_dx + 22.0;
}
// Vertical centre of the large stone of any cell in the row (1..8).
inline constexpr double stone_centre_y(int row) {
  return (8 - row) * row_step + veltoro::board_lattice::large_dy + 16.0;
}

}  // namespace make_data
