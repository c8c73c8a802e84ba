// The browser: SDL's Web Audio driver.
#include "platform/sdl/sound_drivers.h"

namespace veltoro {

namespace {

constexpr const char* driver_order[] = {"emscripten"};

}  // namespace

std::span<const char* const> preferred_sound_drivers() {
  return driver_order;
}

}  // namespace veltoro
