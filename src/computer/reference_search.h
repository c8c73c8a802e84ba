#pragma once
#include <cstdint>

#include "board/side.h"
#include "computer/search_trace.h"

namespace veltoro {

class Tvel;

// The move search written plainly on the game's board: capture map by line scans, trial moves
// by turn_all. It is the yardstick the fast search is held to; komp(level, depth, side) with
// the same results, random draws and node counts. Fills trace when one is given.
int32_t reference_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side,
                       search_trace* trace = nullptr);

}  // namespace veltoro
