#pragma once
// A gamepad as a second way to drive the keyboard's navigation: which key release each pad
// button gives, and how a stick's position becomes steps of the arrow keys.
#include <cstdint>
#include <optional>

#include "core/keys.h"

namespace veltoro {

// The pad buttons the game reads (a stick's step arrives as the D-pad direction it points to).
enum class pad_button : uint8_t { up, down, left, right, a, b, start, back };

// The key release a pad button's release gives outside name entry: the D-pad the arrow keys,
// A and Start Enter, B and Back Esc.
KeyRelease pad_menu_key(pad_button button);

// One axis of a stick: a step when it is pushed past half way, none more until it has come back
// inside a quarter of the way.
class stick_axis {
 public:
  // Past this (of 32767) the axis steps.
  static constexpr int step_at = 16384;
  // Inside this the axis is armed again.
  static constexpr int rearm_at = 8192;

  // Takes the axis's new position (-32768..32767); -1 or +1 when it steps that way, else 0.
  int move(int value);

 private:
  bool armed_ = true;
};

}  // namespace veltoro
