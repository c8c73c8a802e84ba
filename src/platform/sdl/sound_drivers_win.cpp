// Windows: the audio session API of Vista and later, then the older DirectSound and waveOut.
#include "platform/sdl/sound_drivers.h"

namespace veltoro {

namespace {

constexpr const char* driver_order[] = {"wasapi", "directsound", "winmm"};

}  // namespace

std::span<const char* const> preferred_sound_drivers() {
  return driver_order;
}

}  // namespace veltoro
