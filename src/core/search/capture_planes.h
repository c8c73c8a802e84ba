#pragma once
#include <cstdint>

#include "core/search/bitboard.h"

namespace veltoro::bits {

// The capture counts of every cell at once, bit-sliced: bit sq of planes[j] is bit j of the
// number of stones a move on sq turns (0 on occupied cells), and legal holds the cells where
// that number is not 0. Counts stay below 32: each of the four lines through a cell holds at
// most 7 other cells, one of which must close a run, so at most 6 turn per line.
struct capture_planes {
  bitboard planes[5];
  bitboard legal;

  // The count of sq.
  int count(int sq) const {
    return static_cast<int>(((planes[0] >> sq) & 1) | (((planes[1] >> sq) & 1) << 1) |
                            (((planes[2] >> sq) & 1) << 2) | (((planes[3] >> sq) & 1) << 3) |
                            (((planes[4] >> sq) & 1) << 4));
  }
};

namespace planes_detail {

// The computation below works on one bitboard or on a vector of them (one board per lane).

// The look-ahead step: bit c of the result is bit c + Delta of b.
template <int Delta, class V>
[[gnu::always_inline]] inline V ahead(V b) {
  if constexpr (Delta > 0)
    return b >> Delta;
  else
    return b << -Delta;
}

// One direction: the length (1..6) of the run a move on each cell closes, as three bit planes.
template <int Delta, class V>
[[gnu::always_inline]] inline void closed_runs(V own, V opp, V (&len)[3]) {
  // A run with a row step keeps its inner stones off rows 1 and 8, so no step wraps.
  const V inner = (Delta % 8 != 0) ? (opp & (V{} + inner_rows)) : opp;
  V run = ahead<Delta>(inner);                 // k inner stones ahead
  V closer = ahead<Delta>(ahead<Delta>(own));  // an own stone k + 1 cells ahead
  V x[6];
  x[0] = run & closer;
#pragma GCC unroll 5
  for (int k = 1; k < 6; ++k) {
    run = ahead<Delta>(inner & run);
    closer = ahead<Delta>(closer);
    x[k] = run & closer;
  }
  len[0] = x[0] | x[2] | x[4];
  len[1] = x[1] | x[2] | x[5];
  len[2] = x[3] | x[4] | x[5];
}

template <class V>
[[gnu::always_inline]] inline void full_add(V a, V b, V c, V& sum, V& carry) {
  const V t = a ^ b;
  sum = t ^ c;
  carry = (a & b) | (t & c);
}
template <class V>
[[gnu::always_inline]] inline void half_add(V a, V b, V& sum, V& carry) {
  sum = a ^ b;
  carry = a & b;
}
// The sum of eight one-bit planes as four bit planes.
template <class V>
[[gnu::always_inline]] inline void add_eight(const V (&x)[8], V (&n)[4]) {
  V s1, c1, s2, c2, s3, c3, c4, t1, u1, u2;
  full_add(x[0], x[1], x[2], s1, c1);
  full_add(x[3], x[4], x[5], s2, c2);
  full_add(s1, s2, x[6], s3, c3);
  half_add(s3, x[7], n[0], c4);
  full_add(c1, c2, c3, t1, u1);
  half_add(t1, c4, n[1], u2);
  half_add(u1, u2, n[2], n[3]);
}

// The capture planes of own against opp: the five count planes, then the legal cells.
template <class V>
[[gnu::always_inline]] inline void planes_of(V own, V opp, V (&out)[6]) {
  V len[8][3];
  closed_runs<1>(own, opp, len[0]);
  closed_runs<-1>(own, opp, len[1]);
  closed_runs<8>(own, opp, len[2]);
  closed_runs<-8>(own, opp, len[3]);
  closed_runs<7>(own, opp, len[4]);
  closed_runs<-7>(own, opp, len[5]);
  closed_runs<9>(own, opp, len[6]);
  closed_runs<-9>(own, opp, len[7]);
  // Sum the eight lengths: the ones, twos and fours of every direction counted apart.
  V weight[3][8];
  for (int d = 0; d < 8; ++d)
    for (int b = 0; b < 3; ++b)
      weight[b][d] = len[d][b];
  V n0[4], n1[4], n2[4];
  add_eight(weight[0], n0);
  add_eight(weight[1], n1);
  add_eight(weight[2], n2);
  // count = n0 + 2 * (n1 + 2 * n2), below 32
  V t[4], carry;
  t[0] = n1[0];
  half_add(n1[1], n2[0], t[1], carry);
  full_add(n1[2], n2[1], carry, t[2], carry);
  full_add(n1[3], n2[2], carry, t[3], carry);
  out[0] = n0[0];
  half_add(n0[1], t[0], out[1], carry);
  full_add(n0[2], t[1], carry, out[2], carry);
  full_add(n0[3], t[2], carry, out[3], carry);
  out[4] = t[3] ^ carry;
  const V empty = ~(own | opp);
  out[5] = V{};
  for (int j = 0; j < 5; ++j) {
    out[j] &= empty;
    out[5] |= out[j];
  }
}

}  // namespace planes_detail

// The capture planes of the side owning own against opp.
[[gnu::always_inline]] inline capture_planes planes_of(bitboard own, bitboard opp) {
  bitboard out[6];
  planes_detail::planes_of(own, opp, out);
  return {{out[0], out[1], out[2], out[3], out[4]}, out[5]};
}

// The capture planes of n boards (own[i] to move against opp[i]) into out[0..n-1], several
// boards at a time where the processor has vector instructions.
void planes_of_boards(const bitboard* own, const bitboard* opp, int n, capture_planes* out);

}  // namespace veltoro::bits
