#pragma once
#include <cstdint>

#include "core/search/search.h"
#include "game/tvel.h"

namespace veltoro {

// komp with the game's search: the request read off game, the result written back into it.
int32_t fast_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side,
                  search_trace* trace = nullptr);

// komp with the plain reference search in place of the game's, with the same effect on game.
int32_t reference_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side,
                       search_trace* trace = nullptr);

}  // namespace veltoro
