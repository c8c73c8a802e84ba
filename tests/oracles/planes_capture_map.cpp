#include "oracles/planes_capture_map.h"

#include <bit>

#include "core/search/bitboard.h"

namespace veltoro {

void fast_capture_map(const grid8<int8_t>& stones, side_t side, grid8<int32_t>& map) {
  const bits::bitboard own = bits::stones_of(stones, side);
  const bits::bitboard opp = bits::stones_of(stones, static_cast<side_t>(-side));
  map = {};
  for (bits::bitboard moves = bits::legal_moves(own, opp); moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    map[bits::column_of(sq)][bits::row_of(sq)] = std::popcount(bits::flips(sq, own, opp));
  }
}

}  // namespace veltoro
