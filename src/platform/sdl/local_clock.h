#pragma once
#include <cstdint>

namespace veltoro {

// The local date and time in milliseconds since 1970-01-01 00:00 local time: the wall clock
// moved by the local offset from UTC in force now (so it jumps when the clock or the offset does).
int64_t local_wall_clock_ms();

}  // namespace veltoro
