#pragma once
#include <cstdint>

#include "core/board/capture_rules.h"

namespace veltoro {

// The capture map written plainly: fills map with the number of stones a move of side on each
// cell of stones turns, by scanning every line of the board once in each direction.
void zhodnot(const stone_grid& stones, side_t side, capture_map& map);

// Scans one line of stones from (col, row) in steps of (dcol, drow), adding the runs of opposing
// stones that a stone of side closes on an empty cell to that cell of map.
void zhodnot_smerom(const stone_grid& stones, uint8_t col, uint8_t row, int8_t dcol, int8_t drow,
                    side_t side, capture_map& map);

}  // namespace veltoro
