#include "platform/timer_schedule.h"

#include <gtest/gtest.h>

namespace veltoro {
namespace {

TEST(TimerSchedule, OffNeverFires) {
  TimerSchedule timer(100);
  EXPECT_FALSE(timer.enabled());
  EXPECT_FALSE(timer.take_due(0));
  EXPECT_FALSE(timer.take_due(1'000'000));
  EXPECT_EQ(timer.due_in(5), -1);

  timer.set(true, 0);
  timer.set(false, 50);
  EXPECT_FALSE(timer.take_due(100));
  EXPECT_FALSE(timer.take_due(10'000));
}

TEST(TimerSchedule, FirstTickOneIntervalAfterSwitchingOn) {
  TimerSchedule timer(100);
  timer.set(true, 1000);
  EXPECT_TRUE(timer.enabled());
  EXPECT_EQ(timer.due_in(1000), 100);
  EXPECT_EQ(timer.due_in(1099), 1);
  EXPECT_FALSE(timer.take_due(1099));
  EXPECT_EQ(timer.due_in(1100), 0);
  EXPECT_TRUE(timer.take_due(1100));
  EXPECT_EQ(timer.due_in(1100), 100);
}

TEST(TimerSchedule, SwitchingOnAgainRestartsTheInterval) {
  TimerSchedule timer(100);
  timer.set(true, 0);
  timer.set(true, 90);  // already on: the 100 ms start afresh
  EXPECT_FALSE(timer.take_due(100));
  EXPECT_FALSE(timer.take_due(189));
  EXPECT_TRUE(timer.take_due(190));

  timer.set(false, 250);
  timer.set(true, 400);  // off and on: the same
  EXPECT_FALSE(timer.take_due(499));
  EXPECT_TRUE(timer.take_due(500));
}

TEST(TimerSchedule, ADueTimerFiresOncePerPass) {
  TimerSchedule timer(100);
  timer.set(true, 0);
  EXPECT_TRUE(timer.take_due(100));
  EXPECT_FALSE(timer.take_due(100));
  EXPECT_FALSE(timer.take_due(150));
  EXPECT_TRUE(timer.take_due(200));
}

TEST(TimerSchedule, AfterALongBlockOneTickNotABurst) {
  struct Case {
    int64_t now;        // when the pump gets to run again
    int64_t next_tick;  // the tick after the one it fires
  };
  // Switched on at 0: ticks due at 100, 200, ...
  for (const Case c : {Case{100, 200}, Case{150, 200}, Case{199, 200}, Case{200, 300},
                       Case{1050, 1100}, Case{1100, 1200}, Case{60'000, 60'100}}) {
    TimerSchedule timer(100);
    timer.set(true, 0);
    EXPECT_TRUE(timer.take_due(c.now)) << c.now;
    EXPECT_FALSE(timer.take_due(c.now)) << "no second tick at " << c.now;
    EXPECT_FALSE(timer.take_due(c.next_tick - 1)) << c.now;
    EXPECT_TRUE(timer.take_due(c.next_tick)) << c.now;
  }
}

}  // namespace
}  // namespace veltoro
