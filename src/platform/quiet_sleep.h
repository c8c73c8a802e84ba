#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "platform/timer_schedule.h"

namespace veltoro {

// Sleeping through the ticks that change nothing. Before the top-level loop waits, plan() takes
// the game's outlook for each timer and tells when the loop must wake for a tick that matters.
// When the loop wakes, catch_up() (before any input is handled) delivers the counting ticks that
// fell due during the sleep, each as if at its own time, and passes over the ticks that would have
// done nothing. Ticks come exactly as without sleeping, only later and without waking the process.
template <std::size_t N>
class QuietSleep {
 public:
  using Timers = std::array<TimerSchedule, N>;
  using Outlooks = std::array<TickOutlook, N>;

  // Plans a sleep from now: the time of the first tick that matters, or -1 when none does. A
  // tick due already is not slept through: the loop wakes for it at once, as without sleeping.
  constexpr int64_t plan(const Timers& timers, const Outlooks& outlooks, int64_t now) {
    planned_ = true;
    from_ = now;
    left_ = outlooks;
    int64_t wake = -1;
    for (std::size_t i = 0; i < N; ++i) {
      if (!timers[i].enabled())
        continue;
      int64_t at = timers[i].next_due();
      if (at <= now)
        return now;
      if (outlooks[i].idle_after)
        continue;
      at += static_cast<int64_t>(outlooks[i].counting) * timers[i].interval();
      if (wake < 0 || at < wake)
        wake = at;
    }
    return wake;
  }

  // Ends a planned sleep at now: deliver(index, due) for each counting tick that fell due during
  // the sleep (after the plan, before now), in the order they fell due; then the ticks of idle
  // timers that fell due during it are passed over. Ticks due at now are left to the ordinary
  // firing after the input. Nothing without a plan.
  template <class Deliver>
  constexpr void catch_up(Timers& timers, int64_t now, Deliver&& deliver) {
    if (!planned_)
      return;
    planned_ = false;
    const auto slept_through = [&](std::size_t i) {
      return timers[i].enabled() && timers[i].next_due() > from_ && timers[i].next_due() < now;
    };
    for (;;) {
      std::size_t earliest = N;
      for (std::size_t i = 0; i < N; ++i) {
        if (left_[i].counting > 0 && slept_through(i) &&
            (earliest == N || timers[i].next_due() < timers[earliest].next_due()))
          earliest = i;
      }
      if (earliest == N)
        break;
      const int64_t due = timers[earliest].next_due();
      --left_[earliest].counting;
      timers[earliest].take_late();
      deliver(earliest, due);
    }
    for (std::size_t i = 0; i < N; ++i) {
      if (left_[i].idle_after && left_[i].counting == 0 && slept_through(i))
        timers[i].skip_before(now);
    }
  }

 private:
  bool planned_ = false;
  int64_t from_ = 0;  // when the sleep was planned
  Outlooks left_{};
};

}  // namespace veltoro
