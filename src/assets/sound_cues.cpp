#include "assets/sound_cues.h"

#include <string_view>

#include "assets/resources.h"
#include "assets/wave_decode.h"

namespace veltoro {
namespace {

// The carried recordings of cues 1 to 5, by resource name.
constexpr std::string_view cue_resources[5] = {"ponad", "kamen", "stlac", "pohyb", "aktiv"};

}  // namespace

void SoundCues::load() {
  for (std::size_t i = 0; i < cues_.size(); ++i)
    cues_[i] = decode_wave(find_resource(cue_resources[i]));
}

std::span<const int16_t> SoundCues::samples(uint8_t n) const {
  if (n < cue::first || n > cue::last)
    return {};
  return cues_[n - cue::first];
}

}  // namespace veltoro
