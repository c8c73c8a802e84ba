#include "platform/sdl/sound_drivers.h"

namespace veltoro {

namespace {

// The sound servers first: they mix with the desktop's other programs, and failing to reach one
// costs nothing. ALSA only with a sound card: without one it could not play anyway, and leaving
// SDL's ALSA driver again waits for its device watch thread.
constexpr const char* driver_order[] = {"pulseaudio", "pipewire", "alsa"};

}  // namespace

std::span<const char* const> preferred_sound_drivers() {
  return driver_order;
}

}  // namespace veltoro
