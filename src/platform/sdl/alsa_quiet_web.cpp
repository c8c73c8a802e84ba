// The browser has no ALSA: nothing to silence, and no ALSA sound card.
#include "platform/sdl/alsa_quiet.h"

namespace veltoro {

AlsaErrorsSilenced::AlsaErrorsSilenced() = default;

AlsaErrorsSilenced::~AlsaErrorsSilenced() = default;

bool AlsaErrorsSilenced::has_sound_card() const {
  return false;
}

}  // namespace veltoro
