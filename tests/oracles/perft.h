#pragma once
#include <cstdint>

#include "core/search/bitboard.h"

namespace veltoro {

// The number of move sequences of `depth` plies from the position with own to move: a pass
// counts as a move when the side to move has none, and a finished game (neither side can move)
// ends its sequence early, counting once.
uint64_t perft(bits::bitboard own, bits::bitboard opp, int depth);

// The starting position's stones of side +1.
inline constexpr bits::bitboard start_plus = bits::bit(4, 5) | bits::bit(5, 4);
// The starting position's stones of side -1.
inline constexpr bits::bitboard start_minus = bits::bit(4, 4) | bits::bit(5, 5);

}  // namespace veltoro
