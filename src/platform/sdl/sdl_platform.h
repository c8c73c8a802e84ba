#pragma once
#include <SDL_keycode.h>
#include <SDL_video.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/platform.h"
#include "platform/quiet_sleep.h"
#include "platform/sdl/frame_scaling.h"
#include "platform/sdl/sdl_pads.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/timer_schedule.h"

union SDL_Event;
struct SDL_Surface;

namespace veltoro {

// The platform on SDL2: one fixed 640x480 window (shown enlarged when asked), its input, two
// timers worked out by the message pump, the wall clock, one sound device and the end of the
// process.
class SdlPlatform final : public Platform {
 public:
  // Opens SDL's video and the hidden window; nullptr, with the reason in
  // error, when there is no display to open the window on. The display options enlarge the
  // window; the game still sees 640x480 frames and client pixels.
  static std::unique_ptr<SdlPlatform> open(std::string& error, const DisplayOptions& display = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Shows the window with the last presented frame (the empty background before the first),
  // then opens the sound device.
  void show();
  // The top-level message loop: handles what is waiting, then sleeps until the next event or
  // the next timer tick that the game says matters. Only end_process leaves it.
  [[noreturn]] void run();
  // The SDL window, for checks of the platform itself.
  SDL_Window* window() const { return window_; }
  // Where the frame lies in the window now, for checks of the platform itself.
  const FrameView& view() const { return view_; }
  // Whether the window covers the screen now.
  bool full_screen() const { return fullscreen_; }
  // Switches between the window and full screen (F11): the window comes back at its
  // place and scale.
  void toggle_full_screen();

  // ---- Platform ----
  void set_event_handler(WindowEvents* handler) override { handler_ = handler; }
  void present(const Bitmap32& frame) override;
  void repaint() override;
  void set_timer(TimerId timer, bool enabled) override;
  bool timer_enabled(TimerId timer) const override;
  void process_messages() override;
  int64_t local_time_ms() override;
  ScreenSize screen_size() const override;
  WindowRect window_rect() const override;
  void set_window_top(int top) override;
  void set_window_left(int left) override;
  void play_sound(uint8_t cue, std::span<const int16_t> samples, bool wait) override;
  void show_error(const std::string& title, const std::string& text) override;
  void show_notice(const std::string& title, const std::string& text) override;
  [[noreturn]] void end_process(int status) override;
  bool saves_as_it_goes() const override;

 private:
  // The decoration around the client area (all zero while the window manager has not told).
  struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
  };

  SdlPlatform(SDL_Window* window, const DisplayOptions& display);
  // The X display went away: the close request saves and the process ends with status 0.
  [[noreturn]] static void display_lost();
  void dispatch(const SDL_Event& event);
  // Shows the frame enlarged by view_ on the locked surface, black around it.
  void paint_enlarged(SDL_Surface& surface);
  void fire_due_timers();
  // The sound device, opened on first use.
  SdlSound& sound();
  // Plans the idle loop's sleep: milliseconds until it must wake (for a tick that matters or to
  // rest the sound device), or -1 to wait for input alone.
  int64_t plan_sleep();
  // The time the timers count from: a tick delivered late runs as if at its own time.
  int64_t timer_clock() const;
  Borders borders() const;
  // Black around the frame's shown width x height (nothing when the frame fills the window).
  void blacken_margins(SDL_Surface& surface, int width, int height) const;
  // Shows the frame enlarged by view_ and reduced smoothly to its size, black around it.
  void paint_smoothed(SDL_Surface& surface);
  // Whether the key event is one of the full-screen keys (F11), which the platform
  // takes for itself; their press switches.
  bool takes_key(const SDL_Event& event);
  // Fits the windowed scale to the usable area of the window's display, saying so on stderr
  // when it has to shrink a scale asked_by_option (--scale) rather than the platform's default.
  void fit_scale_to_display(int asked, bool asked_by_option);
  // Covers the window's display, also where no window manager acts on the request.
  void enter_full_screen();
  // Moves the window so that its frame's top-left corner is at (kept_left_, kept_top_), and checks
  // where it landed: window managers differ in what a requested position means.
  void move_frame_to_kept();
  // Waits a little for the window manager to move the window from (x, y) and leaves the client
  // area's new origin there; false when it did not move or its place cannot be read.
  bool wait_for_move(int& x, int& y) const;
  // Makes shown_, the empty client area, the first time it is needed: not before the window is
  // on screen, since a fresh 1.2 MB picture costs a start a millisecond.
  void make_shown();
  // Draws shown_ into the window's surface and uploads it: the parts in changed_ alone when
  // only_changed is set and the frame is not reduced smoothly, else all of it.
  void paint(bool only_changed);
  // The parts in changed_ as window pixels of surface, in window_parts_.
  void find_window_parts(const SDL_Surface& surface);
  // A window pixel's column and row in the frame.
  int frame_x(int window_x) const {
    return frame_coordinate(window_x, view_.left, view_.width, frame_width);
  }
  int frame_y(int window_y) const {
    return frame_coordinate(window_y, view_.top, view_.height, frame_height);
  }

  SDL_Window* window_;
  WindowEvents* handler_ = nullptr;
  Bitmap32 shown_;  // what the window shows: the last presented frame
  bool fullscreen_;
  FullScreenFit fit_;
  int windowed_scale_;                  // the window's scale when it is not full screen
  FrameView view_;                      // where the frame lies in the window
  std::vector<SDL_Rect> changed_;       // what the last present changed, in frame pixels
  std::vector<SDL_Rect> window_parts_;  // the same in window pixels
  std::vector<uint32_t> enlarged_row_;  // one enlarged row, for surfaces of another format
  SDL_Surface* enlarged_ = nullptr;     // the whole frame enlarged, before a smooth reduction
  SDL_Surface* reduced_ = nullptr;      // the reduced frame, for window surfaces of another format
  // The frame's place the game gives: the window goes there when it is first shown and when it
  // leaves full screen (full screen it does not move, so a windowed run later finds the window
  // where it was).
  int kept_left_ = 0;
  int kept_top_ = 0;
  bool placed_ = false;            // shown at least once, as a window
  Borders frame_borders_;          // the window manager's frame, learned before showing
  std::string startup_id_;         // the desktop's start-up id, ended once the window shows
  SDL_Keycode taken_release_ = 0;  // the release of a full-screen key, kept from the game
  std::array<TimerSchedule, 2> timers_;
  QuietSleep<2> quiet_;        // the ticks the idle loop sleeps through
  int64_t late_tick_at_ = -1;  // while a late tick runs: the time it was due
  bool signals_wake_ = false;  // an ending signal ends the loop's wait at once
  std::unique_ptr<SdlSound> sound_;
  std::unique_ptr<SdlPads> pads_;  // the gamepads, read once the window is shown
  bool display_lost_ = false;      // no more message boxes or window calls
  bool closed_by_signal_ = false;  // the close came from an ending signal: nobody reads a box
};

}  // namespace veltoro
