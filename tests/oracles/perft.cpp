#include "oracles/perft.h"

#include <bit>

namespace veltoro {

uint64_t perft(bits::bitboard own, bits::bitboard opp, int depth) {
  if (depth == 0)
    return 1;
  bits::bitboard moves = bits::legal_moves(own, opp);
  if (moves == 0) {
    if (bits::legal_moves(opp, own) == 0)
      return 1;
    return perft(opp, own, depth - 1);
  }
  if (depth == 1)
    return static_cast<uint64_t>(std::popcount(moves));
  uint64_t total = 0;
  for (; moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const bits::bitboard turned = bits::flips(sq, own, opp);
    total += perft(opp & ~turned, own | turned | (moves & (0 - moves)), depth - 1);
  }
  return total;
}

}  // namespace veltoro
