#include "platform/quiet_sleep.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace veltoro {
namespace {

using Timers = QuietSleep<2>::Timers;

// Timer 0 switched on at 0 (ticks due at 100, 200, ...), timer 1 off.
Timers one_timer_on() {
  Timers timers{TimerSchedule(100), TimerSchedule(100)};
  timers[0].set(true, 0);
  return timers;
}

TEST(QuietSleep, WakesForTheFirstTickThatMattersOrNever) {
  struct Case {
    TickOutlook outlook;
    int64_t planned_at;
    int64_t wake;
  };
  for (const Case c : {Case{{0, false}, 50, 100},   // the next tick matters
                       Case{{8, false}, 50, 900},   // eight only count down, the ninth matters
                       Case{{0, true}, 50, -1},     // nothing matters until input
                       Case{{3, true}, 50, -1},     // three count down, then nothing matters
                       Case{{8, false}, 100, 100},  // a tick due already is never slept through
                       Case{{0, true}, 150, 150}}) {
    Timers timers = one_timer_on();
    QuietSleep<2> sleep;
    EXPECT_EQ(sleep.plan(timers, {c.outlook, TickOutlook{}}, c.planned_at), c.wake)
        << c.outlook.counting << " " << c.outlook.idle_after << " at " << c.planned_at;
  }
}

TEST(QuietSleep, CountingTicksComeLateEachAtItsOwnTimeBeforeNewerInput) {
  struct Case {
    int64_t woke_at;
    std::vector<int64_t> delivered;  // the due times of the ticks caught up
    int64_t next_due;                // the tick the ordinary firing meets next
  };
  for (const Case& c :
       {Case{90, {}, 100}, Case{100, {}, 100},  // due at the wake: fired after input
        Case{101, {100}, 200}, Case{350, {100, 200, 300}, 400},
        Case{5000, {100, 200, 300}, 400}}) {  // no more than the three counting
    Timers timers = one_timer_on();
    QuietSleep<2> sleep;
    sleep.plan(timers, {TickOutlook{3, false}, TickOutlook{}}, 50);
    std::vector<int64_t> delivered;
    sleep.catch_up(timers, c.woke_at, [&](std::size_t timer, int64_t due) {
      EXPECT_EQ(timer, 0u);
      delivered.push_back(due);
    });
    EXPECT_EQ(delivered, c.delivered) << "woke at " << c.woke_at;
    EXPECT_EQ(timers[0].next_due(), c.next_due) << "woke at " << c.woke_at;
    // The plan is used up: a second wake catches up nothing.
    sleep.catch_up(timers, c.woke_at + 1000, [&](std::size_t, int64_t) { ADD_FAILURE(); });
  }
}

TEST(QuietSleep, TicksThatDoNothingArePassedOverKeepingTheTimersPhase) {
  Timers timers = one_timer_on();
  QuietSleep<2> sleep;
  sleep.plan(timers, {TickOutlook{1, true}, TickOutlook{}}, 50);
  std::vector<int64_t> delivered;
  sleep.catch_up(timers, 1050, [&](std::size_t, int64_t due) { delivered.push_back(due); });
  EXPECT_EQ(delivered, std::vector<int64_t>{100});
  EXPECT_EQ(timers[0].next_due(), 1100);  // still on the 100 ms grid of its last start
  EXPECT_FALSE(timers[0].take_due(1099));
  EXPECT_TRUE(timers[0].take_due(1100));
}

TEST(QuietSleep, ATickOverdueWhenTheSleepWasPlannedKeepsTheOneTickRule) {
  // Blocked past 100 and 200 before planning: the ordinary firing gives one tick, no burst.
  Timers timers = one_timer_on();
  QuietSleep<2> sleep;
  EXPECT_EQ(sleep.plan(timers, {TickOutlook{5, false}, TickOutlook{}}, 250), 250);
  sleep.catch_up(timers, 260, [&](std::size_t, int64_t) { ADD_FAILURE(); });
  EXPECT_TRUE(timers[0].take_due(260));
  EXPECT_FALSE(timers[0].take_due(260));
  EXPECT_EQ(timers[0].next_due(), 300);
}

}  // namespace
}  // namespace veltoro
