#pragma once

#include "core/search/capture_planes.h"

namespace veltoro::bits {

#if defined(__x86_64__) && !defined(__clang__)
// The capture planes of four boards at once, one per lane of a 256-bit vector. Only for
// processors with AVX2 (the caller checks at run time).
void planes_of_four_boards(const bitboard* own, const bitboard* opp, capture_planes* out);
#endif

}  // namespace veltoro::bits
