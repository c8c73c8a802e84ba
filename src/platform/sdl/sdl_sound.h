#pragma once
#include <SDL_audio.h>

#include <cstdint>
#include <span>

namespace veltoro {

// The one sound device: 44 100 Hz, signed 16-bit, stereo, fed through SDL's audio queue. When no
// device opens, not even with SDL's dummy driver, sounds are silent; never an error.
class SdlSound {
 public:
  // Opens the device (after SDL itself is initialised); falls back to the dummy driver.
  SdlSound();
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Stops what is playing and starts samples (interleaved stereo); with wait, returns when the
  // queue has run dry and the clip's own length has passed.
  void play(std::span<const int16_t> samples, bool wait);

 private:
  bool open_device();

  SDL_AudioDeviceID device_ = 0;
};

}  // namespace veltoro
