#pragma once
#include <cstdint>

namespace veltoro {

// Darkens count pixels from p on: each colour byte times 0.7, rounded to nearest with halves
// down; the top byte stays. Uses the fastest way this processor has.
void darken_run(uint32_t* p, int count);

#if defined(__x86_64__) || defined(__i386__)
// The same, eight pixels a step with AVX2; only for processors that have it.
void darken_run_avx2(uint32_t* p, int count);
#endif

}  // namespace veltoro
