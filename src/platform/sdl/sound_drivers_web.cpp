// The browser: SDL's Web Audio driver, part of every browser.
#include "platform/sdl/sound_drivers.h"

namespace veltoro {

std::vector<const char*> sound_drivers_for(const SoundMachine&) {
  return {"emscripten"};
}

bool pipewire_socket_exists(const char*, const char*) {
  return false;
}

}  // namespace veltoro
