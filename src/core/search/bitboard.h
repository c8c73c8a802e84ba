#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "core/board/side.h"

namespace veltoro::bits {

// Cells as bits: bit (col - 1) * 8 + (row - 1). Ascending bit order is the search's cell order
// (column 1..8 outer, row 1..8 inner).
using bitboard = uint64_t;

// The bit index of (col, row).
constexpr int square(int col, int row) {
  return (col - 1) * 8 + (row - 1);
}
// The column 1..8 of a bit index.
constexpr int column_of(int sq) {
  return sq / 8 + 1;
}
// The row 1..8 of a bit index.
constexpr int row_of(int sq) {
  return sq % 8 + 1;
}
// The bit of (col, row).
constexpr bitboard bit(int col, int row) {
  return bitboard{1} << square(col, row);
}

// Cells of rows 2..7: the only cells an inner stone of a run with a row step can lie on.
inline constexpr bitboard inner_rows = 0x7E7E7E7E7E7E7E7Eull;

// The eight directions as (dcol, drow); the first four step to higher bit indexes.
inline constexpr int directions[8][2] = {{0, 1},  {1, -1}, {1, 0},  {1, 1},
                                         {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};

// rays[d][sq]: the cells beyond sq in direction d, up to the edge of the board.
inline constexpr auto rays = [] {
  std::array<std::array<bitboard, 64>, 8> table{};
  for (int d = 0; d < 8; ++d)
    for (int sq = 0; sq < 64; ++sq) {
      int c = column_of(sq) + directions[d][0], r = row_of(sq) + directions[d][1];
      for (; c >= 1 && c <= 8 && r >= 1 && r <= 8; c += directions[d][0], r += directions[d][1])
        table[d][sq] |= bit(c, r);
    }
  return table;
}();

// The stones a move of the side owning own on sq turns, with opp the other side's stones.
// sq must be empty; the result is empty when sq is not a move.
[[gnu::always_inline]] inline bitboard flips(int sq, bitboard own, bitboard opp) {
  bitboard turned = 0;
#pragma GCC unroll 4
  for (int d = 0; d < 4; ++d) {  // towards higher bits: the nearest cell is the lowest bit
    const bitboard ray = rays[d][sq];
    const bitboard stop = ray & ~opp;
    const bitboard first = stop & (0 - stop);
    turned |= (ray & (first - 1)) & (0 - static_cast<bitboard>((first & own) != 0));
  }
#pragma GCC unroll 4
  for (int d = 4; d < 8; ++d) {  // towards lower bits: the nearest cell is the highest bit
    const bitboard ray = rays[d][sq];
    const bitboard stop = ray & ~opp;
    // The highest bit of stop, or nothing when stop is empty (stop | 1 is never 0).
    const bitboard first = (bitboard{1} << (63 - __builtin_clzll(stop | 1))) & stop;
    turned |= (ray & (0 - (first << 1))) & (0 - static_cast<bitboard>((first & own) != 0));
  }
  return turned;
}

// One step of every cell of b in a direction; cells leaving the board by a column drop out,
// cells leaving by a row wrap and must be masked by the caller.
template <int Delta>
constexpr bitboard step(bitboard b) {
  if constexpr (Delta > 0)
    return b << Delta;
  else
    return b >> -Delta;
}

// Empty cells reached by a run of opp stones from an own stone in the direction of Delta.
template <int Delta>
[[gnu::always_inline]] inline bitboard moves_along(bitboard own, bitboard opp, bitboard empty) {
  bitboard run = opp & step<Delta>(own);
  for (int i = 0; i < 5; ++i)
    run |= opp & step<Delta>(run);
  return step<Delta>(run) & empty;
}

// The legal moves of the side owning own: empty cells where a stone would turn something.
[[gnu::always_inline]] inline bitboard legal_moves(bitboard own, bitboard opp) {
  const bitboard empty = ~(own | opp);
  const bitboard inner = opp & inner_rows;
  return moves_along<1>(own, inner, empty) | moves_along<-1>(own, inner, empty) |
         moves_along<8>(own, opp, empty) | moves_along<-8>(own, opp, empty) |
         moves_along<7>(own, inner, empty) | moves_along<-7>(own, inner, empty) |
         moves_along<9>(own, inner, empty) | moves_along<-9>(own, inner, empty);
}

// The stones of side on a board's grid.
inline bitboard stones_of(const grid8<int8_t>& stones, side_t side) {
  bitboard b = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (stones[col][row] == side)
        b |= bit(col, row);
  return b;
}

}  // namespace veltoro::bits
