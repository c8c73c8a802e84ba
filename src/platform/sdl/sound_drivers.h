#pragma once
#include <vector>

namespace veltoro {

// What the machine offers the sound drivers that can play only when something runs or is
// plugged in.
struct SoundMachine {
  bool sound_card = false;       // ALSA sees at least one sound card
  bool pipewire_socket = false;  // PipeWire's socket is there (see pipewire_socket_exists)
};

// The sound drivers to try on machine, in order, before SDL's dummy driver: on Linux "pipewire"
// only with its socket and "alsa" only with a sound card.
std::vector<const char*> sound_drivers_for(const SoundMachine& machine);

// Whether PipeWire's socket exists: the one PIPEWIRE_REMOTE names (remote: a full path, or a name
// in runtime_dir) when it is set, else runtime_dir/pipewire-0. A null argument is an unset
// variable. Always false on Windows.
bool pipewire_socket_exists(const char* runtime_dir, const char* remote);

}  // namespace veltoro
