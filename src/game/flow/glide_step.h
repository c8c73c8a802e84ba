#pragma once
#include <cstdint>

namespace veltoro {

// The time one glide frame took, from two wall-clock readings taken around its composition:
// the absolute difference in whole milliseconds, modulo one day.
int32_t glide_step_ms(int64_t t0_ms, int64_t t1_ms);

}  // namespace veltoro
