#pragma once
#include <array>
#include <cstdint>

#include "core/search/bitboard.h"

namespace veltoro::bits {

// round(sqrt(e)) for e = 0..64: n with n*n - n < e <= n*n + n (sqrt(e) never lies on a half).
constexpr int rounded_root(int e) {
  int n = 0;
  while (n * n + n < e)
    ++n;
  return n;
}
// round(sqrt(e) / 2), a half going to the even integer: the least n with e <= (2n+1)^2, or n + 1
// when e is that odd square and n is odd.
constexpr int rounded_half_root(int e) {
  int n = 0;
  while ((2 * n + 1) * (2 * n + 1) < e)
    ++n;
  return (e == (2 * n + 1) * (2 * n + 1) && n % 2 == 1) ? n + 1 : n;
}

// The edge bonus for each count of empty cells: round(sqrt(e)).
inline constexpr auto edge_bonus = [] {
  std::array<int8_t, 65> t{};
  for (int e = 0; e <= 64; ++e)
    t[e] = static_cast<int8_t>(rounded_root(e));
  return t;
}();
// The second-ring penalty for each count of empty cells: round(sqrt(e) / 2), halves to even.
inline constexpr auto ring_penalty = [] {
  std::array<int8_t, 65> t{};
  for (int e = 0; e <= 64; ++e)
    t[e] = static_cast<int8_t>(rounded_half_root(e));
  return t;
}();

// The positional part of a move's capture count, by strength tier (2: edge bonus; 3: edge bonus,
// corner parity and second ring), count of empty cells, corner parity odd, and cell.
inline constexpr auto position_terms = [] {
  std::array<std::array<std::array<std::array<int8_t, 64>, 2>, 65>, 2> t{};
  for (int e = 0; e <= 64; ++e)
    for (int odd = 0; odd < 2; ++odd)
      for (int sq = 0; sq < 64; ++sq) {
        const int c = column_of(sq), r = row_of(sq);
        const int edge = rounded_root(e) * ((c == 1 || c == 8) + (r == 1 || r == 8));
        const bool corner = (c == 1 || c == 8) && (r == 1 || r == 8);
        const int ring = rounded_half_root(e) * ((c == 2 || c == 7) + (r == 2 || r == 7));
        t[0][e][odd][sq] = static_cast<int8_t>(edge);
        t[1][e][odd][sq] = static_cast<int8_t>(edge + (corner && odd) - ring);
      }
  return t;
}();

// The 16 cells of the four 2x2 corner blocks.
inline constexpr bitboard corner_blocks = 0xC3C300000000C3C3ull;
// The four cells the opening rule keeps the first reply off.
inline constexpr bitboard opening_cells = bit(3, 3) | bit(3, 6) | bit(6, 3) | bit(6, 6);

}  // namespace veltoro::bits
