#include "oracles/line_scan_capture_map.h"

namespace veltoro {

void zhodnot(const stone_grid& stones, side_t side, capture_map& map) {
  // Every line of the board once in each of the eight directions: the diagonals start from the
  // column edge (long diagonal included) and again from the row edge (without it).
  static constexpr struct {
    bool along_row;  // start cells (b, fixed) rather than (fixed, b)
    uint8_t fixed;
    uint8_t first, last;
    int8_t dcol, drow;
  } families[12] = {
      {true, 1, 1, 8, 0, +1},  {false, 1, 1, 8, +1, +1}, {true, 1, 2, 8, +1, +1},
      {false, 1, 1, 8, +1, 0}, {false, 1, 1, 8, +1, -1}, {true, 8, 2, 8, +1, -1},
      {true, 8, 1, 8, 0, -1},  {false, 8, 1, 8, -1, -1}, {true, 8, 1, 7, -1, -1},
      {false, 8, 1, 8, -1, 0}, {false, 8, 1, 8, -1, +1}, {true, 1, 1, 7, -1, +1},
  };
  map = {};
  for (const auto& f : families)
    for (uint8_t b = f.first; b <= f.last; ++b) {
      const uint8_t col = f.along_row ? b : f.fixed;
      const uint8_t row = f.along_row ? f.fixed : b;
      zhodnot_smerom(stones, col, row, f.dcol, f.drow, side, map);
    }
}

void zhodnot_smerom(const stone_grid& stones, uint8_t col, uint8_t row, int8_t dcol, int8_t drow,
                    side_t side, capture_map& map) {
  int counter = -1;  // -1: no run of opposing stones behind a stone of side
  for (int c = col, r = row; c >= 1 && c <= 8 && r >= 1 && r <= 8; c += dcol, r += drow) {
    const int8_t stone = stones[c][r];
    if (stone == 0) {
      if (counter > 0)
        map[c][r] += counter;
      counter = -1;
    } else if (stone == side) {
      counter = 0;
    } else if (counter >= 0) {
      ++counter;
    }
  }
}

}  // namespace veltoro
