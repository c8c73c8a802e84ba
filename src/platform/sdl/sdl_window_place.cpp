// The window's place, size and full screen: where the game puts it, the scale that fits the
// screen, and the switch between the window and full screen.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/x11_window.h"

namespace veltoro {

namespace {

// How long a window manager may take to carry out a move.
constexpr Uint64 move_wait_ms = 150;

// Whether a key press or release is the full-screen key, F11. (Alt+Enter, the other usual
// one, is the game's: Enter chooses and finishes names whatever modifier is held.)
bool full_screen_key(const SDL_Keysym& key) {
  return key.sym == SDLK_F11;
}

}  // namespace

ScreenSize SdlPlatform::screen_size() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) != 0)
    return {};
  return {bounds.w, bounds.h};
}

SdlPlatform::Borders SdlPlatform::borders() const {
  Borders b;
  if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0 ||
      (b.top | b.left | b.bottom | b.right) == 0)
    return frame_borders_;  // none yet, or none while it was full screen: the one learned first
  return b;
}

WindowRect SdlPlatform::window_rect() const {
  if (fullscreen_ || !placed_) {
    // The window as it is or will be shown: its scale and the frame learned before showing.
    const Borders b = frame_borders_;
    return {kept_left_, kept_top_, frame_width * windowed_scale_ + b.left + b.right,
            frame_height * windowed_scale_ + b.top + b.bottom};
  }
  int x = 0, y = 0, width = 0, height = 0;
  if (!client_origin(window_, x, y))
    SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  const Borders b = borders();
  return {x - b.left, y - b.top, width + b.left + b.right, height + b.top + b.bottom};
}

void SdlPlatform::set_window_top(int top) {
  kept_top_ = top;
  if (placed_ && !fullscreen_)
    move_frame_to_kept();
}

void SdlPlatform::set_window_left(int left) {
  kept_left_ = left;
  if (placed_ && !fullscreen_)
    move_frame_to_kept();
}

void SdlPlatform::move_frame_to_kept() {
  const Borders b = borders();
  const int want_x = kept_left_ + b.left;
  const int want_y = kept_top_ + b.top;
  int x = 0, y = 0;
  if (!client_origin(window_, x, y)) {
    SDL_SetWindowPosition(window_, want_x, want_y);
    return;
  }
  // SDL asks for the frame's corner at the client position less the frame; a window manager
  // that takes it for the client's own corner, or one that tells of a frame it does not draw,
  // leaves the window off by the frame. The miss is asked for again the other way round.
  int ask_x = want_x, ask_y = want_y;
  for (int attempt = 0; attempt < 3 && (x != want_x || y != want_y); ++attempt) {
    if (attempt > 0) {
      ask_x += want_x - x;
      ask_y += want_y - y;
    }
    SDL_SetWindowPosition(window_, ask_x, ask_y);
    if (!wait_for_move(x, y))
      return;
  }
}

bool SdlPlatform::wait_for_move(int& x, int& y) const {
  const int from_x = x, from_y = y;
  const Uint64 give_up = SDL_GetTicks64() + move_wait_ms;
  do {
    if (!client_origin(window_, x, y))
      return false;
    if (x != from_x || y != from_y)
      return true;
    SDL_Delay(2);
  } while (SDL_GetTicks64() < give_up);
  return false;  // the window manager keeps the window where it is: asking again is no use
}

void SdlPlatform::fit_scale_to_display(int asked, bool asked_by_option) {
  windowed_scale_ = asked;
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL's off-screen driver (checks, benchmarks) has no screen anybody sees: nothing to fit.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool seen = driver == nullptr || std::strcmp(driver, "offscreen") != 0;
  if (asked > 1 && seen && SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0) {
    const Borders b = frame_borders_;
    windowed_scale_ = fitting_scale(asked, usable.w, usable.h, b.left + b.right, b.top + b.bottom);
    if (windowed_scale_ < asked && asked_by_option)
      std::fprintf(stderr,
                   "veltoro: --scale %d does not fit the screen's usable %dx%d; showing "
                   "--scale %d\n",
                   asked, usable.w, usable.h, windowed_scale_);
  }
  if (windowed_scale_ > 1)
    SDL_SetWindowSize(window_, frame_width * windowed_scale_, frame_height * windowed_scale_);
  view_ = whole_view(windowed_scale_);
}

void SdlPlatform::enter_full_screen() {
  // Covering the screen already, so it fills it also where no window manager acts on the
  // full-screen request (a bare X server).
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  }
  // With no window manager to act on it, covering the screen is all there is to full screen, and
  // SDL's full-screen state would cost something: at each map of the window (after an unmap)
  // SDL asks for full screen again and waits 100 ms for a window manager to make it so, with
  // the window black all that time.
  if (window_manager_does_full_screen(window_))
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  fullscreen_ = true;
}

void SdlPlatform::toggle_full_screen() {
  if (!fullscreen_) {
    if (placed_) {
      const WindowRect place = window_rect();
      kept_left_ = place.left;
      kept_top_ = place.top;
    }
    enter_full_screen();
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    fullscreen_ = false;
    SDL_SetWindowSize(window_, frame_width * windowed_scale_, frame_height * windowed_scale_);
    move_frame_to_kept();
    placed_ = true;
  }
  repaint();
}

bool SdlPlatform::takes_key(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
    return false;
  const SDL_Keysym& key = event.key.keysym;
  if (event.type == SDL_KEYDOWN) {
    if (!full_screen_key(key))
      return false;
    // One switch per press; the held key's repeats and its release do nothing more.
    if (event.key.repeat == 0)
      toggle_full_screen();
    taken_release_ = key.sym;
    return true;
  }
  if (taken_release_ != 0 && key.sym == taken_release_) {
    taken_release_ = 0;
    return true;
  }
  return false;
}

}  // namespace veltoro
