#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>

namespace veltoro {

// The local date and time in milliseconds since 1970-01-01 00:00 local time: the wall clock
// moved by the local offset from UTC in force now (so it jumps when the clock or the offset does).
inline int64_t local_wall_clock_ms() {
  const auto now = std::chrono::system_clock::now();
  const int64_t utc_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr)
    return utc_ms;
  return utc_ms + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace veltoro
