#include "sound/sound_cues.h"

namespace veltoro {

void SoundCues::load() {}

std::span<const int16_t> SoundCues::samples(uint8_t n) const {
  if (n < 1 || n > 5)
    return {};
  return cues_[n - 1];
}

}  // namespace veltoro
