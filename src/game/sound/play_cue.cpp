#include "assets/sound_cues.h"
#include "game/tvel.h"

namespace veltoro {

void Tvel::zvuk(uint8_t n) {
  if (n < cue::first || n > cue::last)
    return;
  // The platform stops whatever cue is playing and never reports a failure: a cue that cannot
  // be played (no device, a recording that did not decode) is simply not heard. Only the chosen
  // line's chime holds the game until it has finished.
  platform.play_sound(n, sounds.samples(n), n == cue::choose);
}

}  // namespace veltoro
