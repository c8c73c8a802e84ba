// Windows: the audio session API of Vista and later, then the older DirectSound and waveOut;
// each is part of the system.
#include "platform/sdl/sound_drivers.h"

namespace veltoro {

std::vector<const char*> sound_drivers_for(const SoundMachine&) {
  return {"wasapi", "directsound", "winmm"};
}

bool pipewire_socket_exists(const char*, const char*) {
  return false;
}

}  // namespace veltoro
