#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/quiet_sleep.h"
#include "platform/timer_schedule.h"

namespace veltoro {

// Thrown by HeadlessPlatform::end_process, so a test sees the end of the process.
struct ProcessEnded {};

// A platform without a window: a virtual clock the test moves, injected events, captured frames,
// recorded sound cues and an observable end of process.
class HeadlessPlatform final : public Platform {
 public:
  // One message box the game showed.
  struct ErrorRecord {
    std::string title;
    std::string text;
  };
  // One recorded sound cue.
  struct SoundRecord {
    uint8_t cue;
    bool waited;
    int64_t at_ms;  // the virtual clock when it started
  };

  HeadlessPlatform();

  // ---- Platform ----
  void set_event_handler(WindowEvents* handler) override { handler_ = handler; }
  void present(const Bitmap32& frame) override;
  void repaint() override { ++repaints; }
  void set_timer(TimerId timer, bool enabled) override;
  bool timer_enabled(TimerId timer) const override;
  void process_messages() override;
  int64_t local_time_ms() override { return clock_ms; }
  ScreenSize screen_size() const override { return screen; }
  WindowRect window_rect() const override { return window; }
  void set_window_top(int top) override { window.top = top; }
  void set_window_left(int left) override { window.left = left; }
  void play_sound(uint8_t cue, std::span<const int16_t> samples, bool wait) override;
  void show_error(const std::string& title, const std::string& text) override {
    errors_shown.push_back({title, text});
  }
  void show_notice(const std::string& title, const std::string& text) override {
    notices_shown.push_back({title, text});
  }
  [[noreturn]] void end_process(int status) override;
  bool saves_as_it_goes() const override { return saves_early; }

  // ---- Test controls ----
  // Queues events, delivered by the next process_messages in the order queued.
  void queue_mouse_down(int x, int y, MouseButton button = MouseButton::left);
  void queue_mouse_move(int x, int y);
  void queue_mouse_up(int x, int y, MouseButton button = MouseButton::left);
  void queue_key_up(uint16_t key, uint8_t modifiers = 0);
  void queue_pad_release(pad_button button);
  void queue_close();

  // The top-level message loop for ms of virtual time: delivers the queued events, then fires
  // timers as they come due (moving the clock to each wake-up, see next_wake), until the time is
  // up. Returns false if the process ended meanwhile.
  bool run_for(int64_t ms);
  // Delivers what is waiting now (as the top-level loop would), catching the end of process.
  bool pump();
  // Runs up to max_ms of virtual time until done() holds after a message; true if it held.
  bool run_until(const std::function<bool()>& done, int64_t max_ms = 60000);
  // When the top-level loop wakes next if no input comes: at the next due tick, or with sleeping
  // on at the first tick that matters to the game (the sleep is then planned, and the next
  // process_messages first delivers the ticks slept through); -1 for never.
  int64_t next_wake();

  // ---- Observations and settings ----
  int64_t clock_ms = 1'800'000'000'000;  // virtual local time
  int frame_cost_ms = 10;                // each present moves the clock on by this much
  bool sleeping = false;             // the top-level loop sleeps through ticks that change nothing
  std::function<void()> on_present;  // called after every present
  Bitmap32 shown;                    // the last presented frame
  int presents = 0;
  int repaints = 0;
  int timer_wake_ups = 0;  // waits of run_for and run_until that ended for a timer, not input
  std::vector<SoundRecord> sounds;
  std::vector<ErrorRecord> errors_shown;   // the message boxes, in order (none ever blocks)
  std::vector<ErrorRecord> notices_shown;  // the start-up messages, in order (none blocks)
  bool saves_early = false;                // saves_as_it_goes: the platform of a browser page
  bool ended = false;
  int exit_status = -1;  // what end_process was given
  ScreenSize screen{1920, 1080};
  WindowRect window{240, 225, 646, 509};

  // The cue numbers recorded so far, in order.
  std::vector<uint8_t> cue_numbers() const;

 private:
  struct Event {
    enum Kind { down, move, up, key_release, pad_release, close } kind;
    int x = 0, y = 0;
    MouseButton button = MouseButton::left;
    uint16_t key = 0;
    uint8_t modifiers = 0;
    pad_button pad = pad_button::a;
  };
  static constexpr int64_t timer_interval_ms = 100;
  // Fires each timer that is due, once, as the window system does.
  void fire_due_timers();
  int64_t next_due_tick() const;  // -1 when no timer is on
  // Moves the clock to the next wake-up, or to end when that comes first; leaves it where it is
  // while input is queued, as a window system's wait returns at once for a waiting event.
  void wait_until_wake(int64_t end);

  WindowEvents* handler_ = nullptr;
  std::deque<Event> queue_;
  std::array<TimerSchedule, 2> timers_{TimerSchedule(timer_interval_ms),
                                       TimerSchedule(timer_interval_ms)};
  QuietSleep<2> quiet_;
};

}  // namespace veltoro
