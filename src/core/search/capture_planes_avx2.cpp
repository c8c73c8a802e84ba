// The 256-bit lanes below live only inside planes_of_four_boards, which is compiled for AVX2
// with every helper inlined, so no such vector is ever passed between functions of different
// targets. clang rejects 256-bit vectors in inlined helpers without the target attribute of
// their own, so its builds (the fuzzers) take the two-board path and compile nothing here.
#include "core/search/capture_planes_avx2.h"

namespace veltoro::bits {

#if defined(__x86_64__) && !defined(__clang__)
using quad = bitboard __attribute__((vector_size(32)));

__attribute__((target("avx2"))) void planes_of_four_boards(const bitboard* own, const bitboard* opp,
                                                           capture_planes* out) {
  const quad o = {own[0], own[1], own[2], own[3]};
  const quad p = {opp[0], opp[1], opp[2], opp[3]};
  quad planes[6];
  planes_detail::planes_of(o, p, planes);
  for (int lane = 0; lane < 4; ++lane) {
    for (int j = 0; j < 5; ++j)
      out[lane].planes[j] = planes[j][lane];
    out[lane].legal = planes[5][lane];
  }
}
#endif

}  // namespace veltoro::bits
