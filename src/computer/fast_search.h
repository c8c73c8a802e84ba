#pragma once
#include <cstdint>

#include "board/side.h"
#include "computer/search_trace.h"

namespace veltoro {

class Tvel;

// komp on bitboards: the same values, chosen cell, random draws, node count and effect on the
// game as reference_komp, without touching the board's stones and without heap allocation.
// Fills trace when one is given.
int32_t fast_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side,
                  search_trace* trace = nullptr);

}  // namespace veltoro
