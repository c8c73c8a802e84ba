#include "platform/sdl/local_clock.h"

#include <chrono>
#include <ctime>

namespace veltoro {

int64_t local_wall_clock_ms() {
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
