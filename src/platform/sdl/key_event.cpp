// The desktop: SDL's key events are complete.
#include "platform/sdl/key_event.h"

namespace veltoro {

std::optional<KeyRelease> key_release_of(const SDL_Keysym& key) {
  return key_release_from_sdl(key.sym, key.scancode, key.mod);
}

}  // namespace veltoro
