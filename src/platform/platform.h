#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "core/bitmap32.h"
#include "core/pad/pad_keys.h"

namespace veltoro {

// The game's two 100 ms timers.
enum class TimerId : uint8_t { polozka = 0, uvodhry = 1 };

// Mouse buttons as the window reports them.
enum class MouseButton : uint8_t { left, right, middle, other };

// Size of the whole screen in pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The main window's outer rectangle on the screen.
struct WindowRect {
  int left = 0;
  int top = 0;
  int outer_width = 0;
  int outer_height = 0;
};

// What the coming ticks of a timer will do if no input arrives first, so that a platform can sleep
// through the ticks that change nothing a player sees or hears.
struct TickOutlook {
  // The next ticks that only count down a number the game keeps: they change nothing else, so
  // they may be delivered late, each as if at its own time (before any later input).
  uint32_t counting = 0;
  // After those, no tick changes anything until input arrives: the rest need not come at all.
  bool idle_after = false;
};

// What the window delivers to the game; implemented by the game's main object.
class WindowEvents {
 public:
  // A mouse button went down at client pixel (x, y).
  virtual void mouse_down(MouseButton button, int x, int y) = 0;
  // The pointer moved to client pixel (x, y).
  virtual void mouse_move(int x, int y) = 0;
  // A mouse button went up at client pixel (x, y).
  virtual void mouse_up(MouseButton button, int x, int y) = 0;
  // A key was released: Windows virtual-key code and the mod_* bits held at release.
  virtual void key_up(uint16_t key, uint8_t modifiers) = 0;
  // A gamepad button was released (a stick's step comes as its D-pad direction); by default
  // nothing.
  virtual void pad_released(pad_button button) { (void)button; }
  // A due tick of an enabled timer.
  virtual void timer_tick(TimerId timer) = 0;
  // What the timer's coming ticks will do, asked by the top-level loop before it sleeps; by
  // default every tick matters.
  virtual TickOutlook tick_outlook(TimerId timer) const {
    (void)timer;
    return {};
  }
  // The window's close box, SDL_QUIT, a signal that asks the process to end, or the display
  // going away.
  virtual void close_requested() = 0;
  // The window may be gone without a close request from now on (a browser page was hidden):
  // the game saves what it would save at the close, and plays on. By default nothing.
  virtual void save_requested() {}

 protected:
  ~WindowEvents() = default;
};

// Everything the game needs from the machine: one window, timers, clock, sound, end of process.
class Platform {
 public:
  virtual ~Platform() = default;

  // Sets the receiver of window events; called once before the first message is handled.
  virtual void set_event_handler(WindowEvents* handler) = 0;

  // Copies a 640x480 frame of 0x00RRGGBB words into the window and shows it.
  virtual void present(const Bitmap32& frame) = 0;
  // Shows the last presented frame again.
  virtual void repaint() = 0;

  // Switches a timer on (restarting its 100 ms interval) or off.
  virtual void set_timer(TimerId timer, bool enabled) = 0;
  // Whether a timer is switched on.
  virtual bool timer_enabled(TimerId timer) const = 0;

  // Handles every waiting event and due timer tick, re-entrantly, and returns without waiting.
  virtual void process_messages() = 0;

  // The local date and time in milliseconds (wall clock; may jump).
  virtual int64_t local_time_ms() = 0;

  // The screen's size in pixels.
  virtual ScreenSize screen_size() const = 0;
  // The window's current position and outer size.
  virtual WindowRect window_rect() const = 0;
  // Moves the window's top edge to the given screen row.
  virtual void set_window_top(int top) = 0;
  // Moves the window's left edge to the given screen column.
  virtual void set_window_left(int left) = 0;

  // Starts a sound (interleaved stereo 16-bit at 44 100 Hz), stopping any playing one;
  // with wait, returns only when it has finished. cue is the game's cue number, for logs.
  virtual void play_sound(uint8_t cue, std::span<const int16_t> samples, bool wait) = 0;

  // Tells the player of a failure in a message box over the window, when a display is there to
  // show it; returns once the player has closed it (at once when there is no display).
  virtual void show_error(const std::string& title, const std::string& text) = 0;

  // Tells the player something they must know, in a message box over the window, when a display
  // is there to show it; returns once the player has closed it (at once when there is none).
  virtual void show_notice(const std::string& title, const std::string& text) = 0;

  // Ends the process at once with the exit status: 0 for a close, 1 for one whose save failed.
  [[noreturn]] virtual void end_process(int status) = 0;

  // Whether a close request may never come, so the game saves the table file whenever it
  // changes for good (a finished name, a changed setting): a browser page's close is not
  // reliable. False by default: the close saves.
  virtual bool saves_as_it_goes() const { return false; }
};

}  // namespace veltoro
