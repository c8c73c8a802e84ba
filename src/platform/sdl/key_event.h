#pragma once
#include <SDL_keyboard.h>

#include <optional>

#include "platform/sdl/key_map.h"

namespace veltoro {

// The game's view of SDL's key release (key_release_from_sdl), with what the platform's
// keyboard driver leaves out put right.
std::optional<KeyRelease> key_release_of(const SDL_Keysym& key);

}  // namespace veltoro
