#include <gtest/gtest.h>
#include <windows.h>

#include "platform/sdl/local_clock.h"

namespace veltoro {
namespace {

// Milliseconds since 1970-01-01 00:00 of a date and time (the proleptic Gregorian calendar).
int64_t ms_of(const SYSTEMTIME& t) {
  FILETIME steps{};
  SystemTimeToFileTime(&t, &steps);
  const int64_t count =
      static_cast<int64_t>(static_cast<uint64_t>(steps.dwHighDateTime) << 32 | steps.dwLowDateTime);
  return (count - 116444736000000000) / 10000;
}

TEST(LocalClock, IsTheDateAndTimeWindowsShowsLocally) {
  SYSTEMTIME before{}, after{};
  GetLocalTime(&before);
  const int64_t local = local_wall_clock_ms();
  GetLocalTime(&after);
  EXPECT_GE(local, ms_of(before));
  EXPECT_LE(local, ms_of(after) + 1);  // FILETIME's finer steps against SYSTEMTIME's ms
}

}  // namespace
}  // namespace veltoro
