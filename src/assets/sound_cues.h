#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace veltoro {

// The five cue recordings, decoded from the program's WAVE data once.
class SoundCues {
 public:
  // Decodes PONAD, KAMEN, STLAC, POHYB and AKTIV; a cue that cannot be decoded stays empty.
  void load();
  // The interleaved stereo samples of cue n (1..5); empty for any other n.
  std::span<const int16_t> samples(uint8_t n) const;

 private:
  std::array<std::vector<int16_t>, 5> cues_;
};

}  // namespace veltoro
