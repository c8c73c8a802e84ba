#pragma once
#include <span>

namespace veltoro {

// The sound drivers to try, in order, before SDL's dummy driver; on Linux "alsa" is tried only
// with a sound card.
std::span<const char* const> preferred_sound_drivers();

}  // namespace veltoro
