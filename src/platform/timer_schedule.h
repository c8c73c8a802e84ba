#pragma once
#include <cstdint>

namespace veltoro {

// One window-system timer on a monotonic millisecond clock, worked out by the message pump:
// switching it on restarts the interval; a due timer fires once per pass, and after a long block
// the next tick comes whole intervals later instead of a burst of the missed ones.
class TimerSchedule {
 public:
  // A timer with the given interval (1 ms or more), switched off.
  explicit constexpr TimerSchedule(int64_t interval_ms) : interval_(interval_ms) {}

  // Switches the timer on (its next tick one interval after now) or off.
  constexpr void set(bool enabled, int64_t now_ms) {
    enabled_ = enabled;
    if (enabled)
      next_due_ = now_ms + interval_;
  }

  // Whether the timer is switched on.
  constexpr bool enabled() const { return enabled_; }

  // True when the timer is on and due at now; the next tick then lies the fewest whole intervals
  // after the missed one that put it past now.
  constexpr bool take_due(int64_t now_ms) {
    if (!enabled_ || now_ms < next_due_)
      return false;
    next_due_ += ((now_ms - next_due_) / interval_ + 1) * interval_;
    return true;
  }

  // When the next tick is due (while the timer is on).
  constexpr int64_t next_due() const { return next_due_; }

  // The interval between ticks.
  constexpr int64_t interval() const { return interval_; }

  // The tick due now is delivered late, as if at its own time: the next one is due an interval
  // after it.
  constexpr void take_late() { next_due_ += interval_; }

  // Passes over the ticks due before now without firing them: the next tick is the first one of
  // the schedule due at now or later.
  constexpr void skip_before(int64_t now_ms) {
    if (enabled_ && next_due_ < now_ms)
      next_due_ += ((now_ms - 1 - next_due_) / interval_ + 1) * interval_;
  }

  // Milliseconds from now to the next tick (0 when due), or -1 when the timer is off.
  constexpr int64_t due_in(int64_t now_ms) const {
    if (!enabled_)
      return -1;
    return next_due_ > now_ms ? next_due_ - now_ms : 0;
  }

 private:
  int64_t interval_;
  bool enabled_ = false;
  int64_t next_due_ = 0;
};

}  // namespace veltoro
