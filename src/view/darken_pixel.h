#pragma once
// The darkening of the high-score window's band: each colour byte times 0.7.
#include <cstdint>

namespace veltoro {

// One byte of a pixel times 0.7, rounded to nearest with halves down: (7 * v + 4) div 10. The
// division is a multiply and a shift, exact for every byte value (7 * 255 + 4 = 1789).
constexpr uint32_t darken_byte(uint32_t v) {
  return ((7 * v + 4) * 52429u) >> 19;
}

constexpr bool darken_byte_is_exact() {
  for (uint32_t v = 0; v < 256; ++v)
    if (darken_byte(v) != (7 * v + 4) / 10)
      return false;
  return true;
}
static_assert(darken_byte_is_exact());

// The three colour bytes of a pixel darkened; the top byte stays.
constexpr uint32_t darken_pixel(uint32_t v) {
  return (v & 0xFF000000u) | (darken_byte((v >> 16) & 0xFF) << 16) |
         (darken_byte((v >> 8) & 0xFF) << 8) | darken_byte(v & 0xFF);
}

// Darkens count pixels from p on, one at a time.
inline void darken_run_plain(uint32_t* p, int count) {
  for (int i = 0; i < count; ++i)
    p[i] = darken_pixel(p[i]);
}

}  // namespace veltoro
