#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace veltoro {

// The game's sound cues by number, as zvuk takes them.
namespace cue {
enum : uint8_t {
  pointing = 1,  // PONAD: the pointer comes onto a menu line
  ghost = 2,     // KAMEN: a move shown as a ghost in a match
  stone = 3,     // STLAC: a stone placed in a match
  glide = 4,     // POHYB: a transition's glide starts
  choose = 5,    // AKTIV: a menu line is chosen; the one cue that plays to its end first
};
// The first and last cue numbers.
inline constexpr uint8_t first = pointing;
inline constexpr uint8_t last = choose;
}  // namespace cue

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
