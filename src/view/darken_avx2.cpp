// The band's darkening eight pixels at a time, for processors with AVX2 (chosen at run time).
#include "view/darken.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "view/darken_pixel.h"

namespace veltoro {

// The same arithmetic on 16-bit lanes, 8 pixels a step: 7 * v + 4 fits 16 bits, and
// (x * 52429) >> 19 is the high half of the 16-bit product shifted right by 3.
__attribute__((target("avx2"))) inline __m256i darken_lanes(__m256i w) {
  const __m256i x =
      _mm256_add_epi16(_mm256_mullo_epi16(w, _mm256_set1_epi16(7)), _mm256_set1_epi16(4));
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<int16_t>(52429))),
                           3);
}

__attribute__((target("avx2"))) void darken_run_avx2(uint32_t* p, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i top_bytes = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    // Unpacking and packing work within 128-bit halves, so the pixel order is kept.
    const __m256i dark = _mm256_packus_epi16(darken_lanes(_mm256_unpacklo_epi8(v, zero)),
                                             darken_lanes(_mm256_unpackhi_epi8(v, zero)));
    const __m256i kept =
        _mm256_or_si256(_mm256_andnot_si256(top_bytes, dark), _mm256_and_si256(top_bytes, v));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), kept);
  }
  // Leave no upper register halves dirty: the plain code after this would pay for them.
  _mm256_zeroupper();
  darken_run_plain(p + i, count - i);
}

}  // namespace veltoro

#endif
