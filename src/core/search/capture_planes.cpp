#include "core/search/capture_planes.h"

#include "core/search/capture_planes_avx2.h"

namespace veltoro::bits {

namespace {

// Two boards, one per lane of a 128-bit vector (SSE2 on every x86-64).
using pair = bitboard __attribute__((vector_size(16)));

void two_boards(const bitboard* own, const bitboard* opp, capture_planes* out) {
  const pair o = {own[0], own[1]};
  const pair p = {opp[0], opp[1]};
  pair planes[6];
  planes_detail::planes_of(o, p, planes);
  for (int lane = 0; lane < 2; ++lane) {
    for (int j = 0; j < 5; ++j)
      out[lane].planes[j] = planes[j][lane];
    out[lane].legal = planes[5][lane];
  }
}

}  // namespace

void planes_of_boards(const bitboard* own, const bitboard* opp, int n, capture_planes* out) {
  int i = 0;
#if defined(__x86_64__) && !defined(__clang__)
  if (n >= 4 && __builtin_cpu_supports("avx2"))
    for (; i + 4 <= n; i += 4)
      planes_of_four_boards(own + i, opp + i, out + i);
#endif
  for (; i + 2 <= n; i += 2)
    two_boards(own + i, opp + i, out + i);
  if (i < n)
    out[i] = planes_of(own[i], opp[i]);
}

}  // namespace veltoro::bits
