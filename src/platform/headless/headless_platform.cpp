#include "platform/headless/headless_platform.h"

#include <algorithm>

namespace veltoro {

HeadlessPlatform::HeadlessPlatform() : shown(frame_width, frame_height) {}

void HeadlessPlatform::present(const Bitmap32& frame) {
  shown = frame;
  ++presents;
  clock_ms += frame_cost_ms;
  if (on_present)
    on_present();
}

void HeadlessPlatform::set_timer(TimerId timer, bool enabled) {
  timers_[static_cast<std::size_t>(timer)].set(enabled, clock_ms);
}

bool HeadlessPlatform::timer_enabled(TimerId timer) const {
  return timers_[static_cast<std::size_t>(timer)].enabled();
}

void HeadlessPlatform::process_messages() {
  // The ticks slept through come first, each on the clock at its own time; then input, then
  // timer ticks, as a window system orders its messages. Events queued by a handler while this
  // runs are delivered too.
  const int64_t woke_at = clock_ms;
  quiet_.catch_up(timers_, woke_at, [this, woke_at](std::size_t timer, int64_t due) {
    clock_ms = due;
    if (handler_ != nullptr)
      handler_->timer_tick(static_cast<TimerId>(timer));
    clock_ms = woke_at;
  });
  while (!queue_.empty()) {
    const Event e = queue_.front();
    queue_.pop_front();
    if (handler_ == nullptr)
      continue;
    switch (e.kind) {
      case Event::down:
        handler_->mouse_down(e.button, e.x, e.y);
        break;
      case Event::move:
        handler_->mouse_move(e.x, e.y);
        break;
      case Event::up:
        handler_->mouse_up(e.button, e.x, e.y);
        break;
      case Event::key_release:
        handler_->key_up(e.key, e.modifiers);
        break;
      case Event::pad_release:
        handler_->pad_released(e.pad);
        break;
      case Event::close:
        handler_->close_requested();
        break;
    }
  }
  fire_due_timers();
}

void HeadlessPlatform::fire_due_timers() {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    // One tick however long the delay; the next one is a whole interval later.
    if (timers_[i].take_due(clock_ms) && handler_ != nullptr)
      handler_->timer_tick(static_cast<TimerId>(i));
  }
}

int64_t HeadlessPlatform::next_due_tick() const {
  int64_t next = -1;
  for (const TimerSchedule& t : timers_) {
    if (t.enabled() && (next < 0 || t.next_due() < next))
      next = t.next_due();
  }
  return next;
}

int64_t HeadlessPlatform::next_wake() {
  if (!sleeping || handler_ == nullptr)
    return next_due_tick();
  return quiet_.plan(
      timers_, {handler_->tick_outlook(TimerId::polozka), handler_->tick_outlook(TimerId::uvodhry)},
      clock_ms);
}

void HeadlessPlatform::wait_until_wake(int64_t end) {
  if (!queue_.empty())
    return;
  const int64_t next = next_wake();
  if (next < 0 || next > end) {
    clock_ms = end;
    return;
  }
  clock_ms = std::max(next, clock_ms);
  ++timer_wake_ups;
}

void HeadlessPlatform::play_sound(uint8_t cue, std::span<const int16_t> samples, bool wait) {
  sounds.push_back({cue, wait, clock_ms});
  if (wait)
    clock_ms += static_cast<int64_t>(samples.size() / 2 * 1000 / 44100);
}

void HeadlessPlatform::end_process(int status) {
  ended = true;
  exit_status = status;
  throw ProcessEnded{};
}

void HeadlessPlatform::queue_mouse_down(int x, int y, MouseButton button) {
  queue_.push_back({Event::down, x, y, button, 0, 0});
}
void HeadlessPlatform::queue_mouse_move(int x, int y) {
  queue_.push_back({Event::move, x, y, MouseButton::left, 0, 0});
}
void HeadlessPlatform::queue_mouse_up(int x, int y, MouseButton button) {
  queue_.push_back({Event::up, x, y, button, 0, 0});
}
void HeadlessPlatform::queue_key_up(uint16_t key, uint8_t modifiers) {
  queue_.push_back({Event::key_release, 0, 0, MouseButton::left, key, modifiers});
}
void HeadlessPlatform::queue_pad_release(pad_button button) {
  queue_.push_back({Event::pad_release, 0, 0, MouseButton::left, 0, 0, button});
}
void HeadlessPlatform::queue_close() {
  queue_.push_back({Event::close});
}
bool HeadlessPlatform::pump() {
  if (ended)
    return false;
  try {
    process_messages();
  } catch (const ProcessEnded&) {
    return false;
  }
  return true;
}

bool HeadlessPlatform::run_for(int64_t ms) {
  const int64_t end = clock_ms + ms;
  if (!pump())
    return false;
  while (clock_ms < end) {
    wait_until_wake(end);
    if (!pump())
      return false;
  }
  return true;
}

bool HeadlessPlatform::run_until(const std::function<bool()>& done, int64_t max_ms) {
  const int64_t end = clock_ms + max_ms;
  if (!pump())
    return false;
  while (!done()) {
    if (clock_ms >= end)
      return false;
    wait_until_wake(end);
    if (!pump())
      return false;
  }
  return true;
}

std::vector<uint8_t> HeadlessPlatform::cue_numbers() const {
  std::vector<uint8_t> out;
  for (const SoundRecord& s : sounds)
    out.push_back(s.cue);
  return out;
}

}  // namespace veltoro
