#pragma once
// The board's cell lattice, relative to the board picture's top-left corner, as the board view
// places stones and picks cells and as the artwork tools draw the hollows: a cell's lattice point
// lies at ((col - 1) * 48.9 + row * 15.1, (8 - row) * 50). Horizontal steps are whole tenths of
// a pixel.
#include <cstdint>

namespace veltoro::board_lattice {

inline constexpr int64_t column_tenths = 489;  // 48.9 px per column
inline constexpr int64_t lean_tenths = 151;    // 15.1 px to the right per row upwards
inline constexpr int row_height = 50;          // px per row

// Offsets of the three sprites from a cell's lattice point.
inline constexpr int large_dx = 2, large_dy = 6;
inline constexpr int small_dx = 9, small_dy = 13;
inline constexpr int cursor_dx = -2, cursor_dy = 3;

}  // namespace veltoro::board_lattice
