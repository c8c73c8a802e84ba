#include "platform/sdl/local_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace veltoro {
namespace {

// Sets TZ for the test's duration and puts the old value back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ"))
      old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

int64_t utc_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(LocalClock, IsTheWallClockMovedByTheLocalOffset) {
  struct Case {
    const char* zone;
    int64_t offset_ms;
  };
  // POSIX zone strings: the sign is that of the way back to UTC.
  for (const Case c : {Case{"UTC0", 0}, Case{"VEL-3", 3 * 3'600'000},
                       Case{"VEL+5:30", -(5 * 3'600'000 + 30 * 60'000)}}) {
    TimeZone zone(c.zone);
    const int64_t before = utc_ms();
    const int64_t local = local_wall_clock_ms();
    const int64_t after = utc_ms();
    EXPECT_GE(local - c.offset_ms, before) << c.zone;
    EXPECT_LE(local - c.offset_ms, after) << c.zone;
  }
}

}  // namespace
}  // namespace veltoro
