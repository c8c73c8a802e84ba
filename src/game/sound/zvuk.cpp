#include "game/tvel.h"

namespace veltoro {

namespace {

// The one cue that holds the game until it has finished: the activation of a menu line.
constexpr uint8_t blocking_cue = 5;

}  // namespace

void Tvel::zvuk(uint8_t n) {
  if (n < 1 || n > 5)
    return;
  // The platform stops whatever cue is playing and never reports a failure: a cue that cannot
  // be played (no device, a recording that did not decode) is simply not heard.
  platform.play_sound(n, sounds.samples(n), n == blocking_cue);
}

}  // namespace veltoro
