#pragma once

#include "core/board/side.h"

namespace veltoro {

// The capture map of side on stones, from bitboards: for each empty cell the number of stones
// a move there turns, 0 elsewhere. Equal to zhodnot on the same stones.
void fast_capture_map(const grid8<int8_t>& stones, side_t side, grid8<int32_t>& map);

}  // namespace veltoro
