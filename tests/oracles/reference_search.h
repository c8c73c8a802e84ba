#pragma once
#include <cstdint>

#include "core/random.h"
#include "core/search/search.h"

namespace veltoro {

// The move search written plainly: capture map by line scans, trial moves made on a copy of the
// board by the capture rule. It is the yardstick the game's search is held to: search_move with
// the same results, random draws and node counts. Fills trace when one is given.
search_result reference_search(const search_request& request, RandomSource& random,
                               search_trace* trace = nullptr);

}  // namespace veltoro
