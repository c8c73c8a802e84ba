#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/display_loss.h"
#include "platform/sdl/display_scale.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/font_warning.h"
#include "platform/sdl/frame_changes.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/key_event.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/program_end.h"
#include "platform/sdl/save_request.h"
#include "platform/sdl/signal_wake.h"
#include "platform/sdl/window_setup.h"
#include "platform/sdl/x11_window.h"

namespace veltoro {

namespace {

constexpr int64_t timer_interval_ms = 100;
// The longest sleep of the idle loop when an ending signal cannot end its wait, so the signal
// is not left waiting for long.
constexpr int64_t longest_wait_ms = 1000;

// The one platform, for the X library's callback when the display goes away (a plain function
// without a context argument); set while a platform is open.
SdlPlatform* open_platform = nullptr;

MouseButton mouse_button(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::middle;
    default:
      return MouseButton::other;
  }
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::open(std::string& error, const DisplayOptions& display) {
  // The game's own handlers take every ending signal the same way; SDL's would take only two.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catch_end_signals();
  if (!start_video(error)) {
    SDL_Quit();
    return nullptr;
  }
  // Only now: SDL's video starts faster in a process that has never had a second thread
  // (glibc's stdio then takes no locks while Xlib reads the compose table).
  const bool signals_wake = wake_loop_on_end_signals();
  SDL_Window* window = create_game_window(error);
  if (window == nullptr) {
    SDL_Quit();
    return nullptr;
  }
  // The window is still hidden: it appears at its final size and place.
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform(window, display));
  SDL_GetWindowPosition(window, &platform->kept_left_, &platform->kept_top_);
  platform->frame_borders_ = platform->borders();
  platform->startup_id_ = take_startup_id(window);
  platform->fit_scale_to_display(
      display.scale_by_dpi ? default_window_scale(window) : display.scale, !display.scale_by_dpi);
  if (display.fullscreen)
    platform->enter_full_screen();
  platform->signals_wake_ = signals_wake;
  open_platform = platform.get();
  on_display_lost(window, &SdlPlatform::display_lost);
  return platform;
}

void SdlPlatform::display_lost() {
  // Nothing may touch the display any more: the close saves from what the game holds.
  SdlPlatform* platform = open_platform;
  if (platform == nullptr)
    std::_Exit(0);
  platform->display_lost_ = true;
  if (platform->handler_ != nullptr)
    platform->handler_->close_requested();
  platform->end_process(0);
}

SdlPlatform::SdlPlatform(SDL_Window* window, const DisplayOptions& display)
    : window_(window),
      fullscreen_(false),
      fit_(display.fit),
      windowed_scale_(1),
      timers_{TimerSchedule(timer_interval_ms), TimerSchedule(timer_interval_ms)} {}

SdlPlatform::~SdlPlatform() {
  if (open_platform == this)
    open_platform = nullptr;
  sound_.reset();
  pads_.reset();
  SDL_FreeSurface(enlarged_);
  SDL_FreeSurface(reduced_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::show() {
  if (!fullscreen_)
    move_frame_to_kept();
  SDL_ShowWindow(window_);
  if (!fullscreen_) {
    // Where the window manager put it, now that it is shown, and set right if that is amiss.
    move_frame_to_kept();
    placed_ = true;
  }
  complete_startup(window_, startup_id_);
  startup_id_.clear();
  make_shown();
  repaint();
  // The sound device opens once the window is there: the first cue comes with the first glide.
  sound();
  warn_when_text_cannot_show(window_);
  // So do the gamepads: the ones already plugged in arrive as events, like those plugged in later.
  pads_ = std::make_unique<SdlPads>();
  pads_->start();
}

SdlSound& SdlPlatform::sound() {
  if (!sound_)
    sound_ = std::make_unique<SdlSound>();
  return *sound_;
}

void SdlPlatform::run() {
  for (;;) {
    process_messages();
    sound().rest_when_idle();
    const int64_t wait = plan_sleep();
    // A signal that comes from here on ends the wait; one that came before is seen now.
    const SignalsHeldWhileWaiting held;
    if (wait != 0 && end_signal_received() == 0)
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
  }
}

int64_t SdlPlatform::plan_sleep() {
  std::array<TickOutlook, 2> outlooks{};
  if (handler_ != nullptr)
    outlooks = {handler_->tick_outlook(TimerId::polozka), handler_->tick_outlook(TimerId::uvodhry)};
  const int64_t now = static_cast<int64_t>(SDL_GetTicks64());
  const int64_t wake_at = quiet_.plan(timers_, outlooks, now);
  int64_t wait = wake_at < 0 ? -1 : std::max<int64_t>(0, wake_at - now);
  const int64_t rest = sound().rest_in_ms();
  if (rest >= 0 && (wait < 0 || rest < wait))
    wait = rest;
  if (!signals_wake_)
    wait = wait < 0 ? longest_wait_ms : std::min(wait, longest_wait_ms);
  // The pads are read, and new ones looked for, only when the loop wakes.
  if (const int pads_wait = pads_ ? pads_->longest_wait_ms() : -1; pads_wait >= 0)
    wait = wait < 0 ? pads_wait : std::min<int64_t>(wait, pads_wait);
  return std::min<int64_t>(wait, INT32_MAX);
}

void SdlPlatform::make_shown() {
  if (!shown_.pixels.empty())
    return;
  shown_ = Bitmap32(frame_width, frame_height);
  std::fill(shown_.pixels.begin(), shown_.pixels.end(), empty_background);
}

void SdlPlatform::present(const Bitmap32& frame) {
  make_shown();
  changed_parts(shown_, frame, changed_);
  if (!changed_.empty()) {  // else the window shows this frame already
    const int width = std::min(frame.width, shown_.width);
    const int height = std::min(frame.height, shown_.height);
    for (int y = 0; y < height; ++y)
      std::copy(frame.row(y), frame.row(y) + width, shown_.row(y));
    paint(true);
  }
  wait_for_display_frame();
}

void SdlPlatform::repaint() {
  paint(false);
}

bool SdlPlatform::saves_as_it_goes() const {
  return veltoro::saves_as_it_goes();
}

void SdlPlatform::find_window_parts(const SDL_Surface& surface) {
  const int scale = view_.scale;
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  window_parts_.clear();
  for (const SDL_Rect& part : changed_) {
    const SDL_Rect shown{view_.left + part.x * scale, view_.top + part.y * scale, part.w * scale,
                         part.h * scale};
    SDL_Rect inside{};
    if (SDL_IntersectRect(&shown, &whole, &inside))
      window_parts_.push_back(inside);
  }
}

void SdlPlatform::paint(bool only_changed) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr)
    return;
  const int width = std::min(surface->w, shown_.width);
  const int height = std::min(surface->h, shown_.height);
  if (fullscreen_)
    view_ = full_screen_view(surface->w, surface->h, fit_);
  else
    view_ = whole_view(windowed_scale_);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
    return;
  if (view_.smooth()) {
    paint_smoothed(*surface);
  } else if (view_.plain()) {
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, shown_.pixels.data(),
                      shown_.width * static_cast<int>(sizeof(uint32_t)), surface->format->format,
                      surface->pixels, surface->pitch);
  } else {
    paint_enlarged(*surface);
  }
  if (SDL_MUSTLOCK(surface))
    SDL_UnlockSurface(surface);
  if (only_changed && !view_.smooth()) {
    find_window_parts(*surface);
    SDL_UpdateWindowSurfaceRects(window_, window_parts_.data(),
                                 static_cast<int>(window_parts_.size()));
    return;
  }
  SDL_UpdateWindowSurface(window_);
}

void SdlPlatform::paint_enlarged(SDL_Surface& surface) {
  const int width = std::min(view_.width, surface.w - view_.left);
  const int height = std::min(view_.height, surface.h - view_.top);
  if (width <= 0 || height <= 0)
    return;
  blacken_margins(surface, width, height);
  // Each frame row once, enlarged along the row, then copied down to the rows it covers.
  const bool same_format = surface.format->format == SDL_PIXELFORMAT_RGB888;
  const int bytes_per_pixel = surface.format->BytesPerPixel;
  const std::size_t row_bytes = static_cast<std::size_t>(width) * bytes_per_pixel;
  auto* first = static_cast<uint8_t*>(surface.pixels) + view_.top * surface.pitch +
                view_.left * bytes_per_pixel;
  for (int y = 0; y < height; y += view_.scale) {
    uint8_t* out = first + y * surface.pitch;
    const uint32_t* source = shown_.row(y / view_.scale);
    if (same_format) {
      enlarge_row(source, view_.scale, reinterpret_cast<uint32_t*>(out), width);
    } else {
      enlarged_row_.resize(static_cast<std::size_t>(width));
      enlarge_row(source, view_.scale, enlarged_row_.data(), width);
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, enlarged_row_.data(),
                        width * static_cast<int>(sizeof(uint32_t)), surface.format->format, out,
                        surface.pitch);
    }
    for (int copy = 1; copy < view_.scale && y + copy < height; ++copy)
      std::memcpy(out + copy * surface.pitch, out, row_bytes);
  }
}

void SdlPlatform::set_timer(TimerId timer, bool enabled) {
  timers_[static_cast<std::size_t>(timer)].set(enabled, timer_clock());
}

int64_t SdlPlatform::timer_clock() const {
  return late_tick_at_ >= 0 ? late_tick_at_ : static_cast<int64_t>(SDL_GetTicks64());
}

bool SdlPlatform::timer_enabled(TimerId timer) const {
  return timers_[static_cast<std::size_t>(timer)].enabled();
}

void SdlPlatform::process_messages() {
  // Everything the window system has for us now, then the due ticks, as window messages come.
  // Handlers may pump again; each event is taken off the queue before it is handled.
  if (end_signal_received() != 0 && handler_ != nullptr) {
    closed_by_signal_ = true;
    handler_->close_requested();
  }
  if (page_asks_for_save() && handler_ != nullptr)
    handler_->save_requested();
  // The ticks the idle loop slept through come before anything newer, each at its own time.
  quiet_.catch_up(timers_, static_cast<int64_t>(SDL_GetTicks64()),
                  [this](std::size_t timer, int64_t due) {
                    late_tick_at_ = due;
                    if (handler_ != nullptr)
                      handler_->timer_tick(static_cast<TimerId>(timer));
                    late_tick_at_ = -1;
                  });
  if (pads_)
    pads_->update();
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    dispatch(event);
  fire_due_timers();
}

void SdlPlatform::dispatch(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    repaint();
    return;
  }
  if (pads_ && pads_->handle(event, handler_))
    return;
  if (takes_key(event) || handler_ == nullptr)
    return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      handler_->mouse_down(mouse_button(event.button.button), frame_x(event.button.x),
                           frame_y(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      handler_->mouse_move(frame_x(event.motion.x), frame_y(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      handler_->mouse_up(mouse_button(event.button.button), frame_x(event.button.x),
                         frame_y(event.button.y));
      break;
    case SDL_KEYUP: {
      const SDL_Keysym& key = event.key.keysym;
      if (const auto release = key_release_of(key))
        handler_->key_up(release->code, release->modifiers);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE)
        handler_->close_requested();
      break;
    case SDL_QUIT:  // the last window closed, or the Wayland compositor went away
      handler_->close_requested();
      break;
    default:
      break;
  }
}

void SdlPlatform::fire_due_timers() {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].take_due(static_cast<int64_t>(SDL_GetTicks64())) && handler_ != nullptr)
      handler_->timer_tick(static_cast<TimerId>(i));
  }
}

int64_t SdlPlatform::local_time_ms() {
  return local_wall_clock_ms();
}

void SdlPlatform::play_sound(uint8_t, std::span<const int16_t> samples, bool wait) {
  sound().play(samples, wait);
}

void SdlPlatform::show_error(const std::string& title, const std::string& text) {
  // A close asked for by a signal (a logout, a shutdown) has nobody left to read a box: the
  // message on standard error is all there is.
  if (display_lost_ || closed_by_signal_)
    return;
  const end_at_once_on_signal leave_with_failure(1);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

void SdlPlatform::show_notice(const std::string& title, const std::string& text) {
  if (display_lost_ || closed_by_signal_)
    return;
  // Nothing has been played yet: a signal while the box is up has nothing to save.
  const end_at_once_on_signal leave(0);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window_);
}

void SdlPlatform::end_process(int status) {
  end_program(status);
}

}  // namespace veltoro
