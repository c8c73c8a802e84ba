// The pad's buttons as key releases, and a stick's steps.
#include "core/pad/pad_keys.h"

namespace veltoro {

KeyRelease pad_menu_key(pad_button button) {
  switch (button) {
    case pad_button::up:
      return {vk::up, 0};
    case pad_button::down:
      return {vk::down, 0};
    case pad_button::left:
      return {vk::left, 0};
    case pad_button::right:
      return {vk::right, 0};
    case pad_button::a:
    case pad_button::start:
      return {vk::enter, 0};
    case pad_button::b:
    case pad_button::back:
      return {vk::escape, 0};
  }
  return {vk::escape, 0};
}

int stick_axis::move(int value) {
  const int distance = value < 0 ? -value : value;
  if (!armed_) {
    if (distance < rearm_at)
      armed_ = true;
    return 0;
  }
  if (distance < step_at)
    return 0;
  armed_ = false;
  return value < 0 ? -1 : 1;
}

}  // namespace veltoro
