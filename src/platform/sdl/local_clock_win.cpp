// Windows: the system clock moved by the time zone's offset in force now.
#include <windows.h>

#include "platform/sdl/local_clock.h"

namespace veltoro {

int64_t local_wall_clock_ms() {
  // FILETIME counts 100 ns steps from 1601-01-01.
  constexpr int64_t steps_to_1970 = 116444736000000000;
  FILETIME utc{}, local{};
  GetSystemTimeAsFileTime(&utc);
  if (!FileTimeToLocalFileTime(&utc, &local))
    local = utc;
  const int64_t steps =
      static_cast<int64_t>(static_cast<uint64_t>(local.dwHighDateTime) << 32 | local.dwLowDateTime);
  return (steps - steps_to_1970) / 10000;
}

}  // namespace veltoro
