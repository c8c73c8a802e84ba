#include "platform/sdl/sound_drivers.h"

#include <sys/stat.h>

#include <string>

namespace veltoro {

std::vector<const char*> sound_drivers_for(const SoundMachine& machine) {
  // The sound servers first: they mix with the desktop's other programs. PipeWire only where it
  // runs: its library, started without a server, prints its failure to load a configuration on
  // stderr. ALSA only with a sound card: without one it could not play anyway, and leaving SDL's
  // ALSA driver again waits for its device watch thread.
  std::vector<const char*> drivers = {"pulseaudio"};
  if (machine.pipewire_socket)
    drivers.push_back("pipewire");
  if (machine.sound_card)
    drivers.push_back("alsa");
  return drivers;
}

bool pipewire_socket_exists(const char* runtime_dir, const char* remote) {
  std::string path;
  const std::string name = remote != nullptr && remote[0] != '\0' ? remote : "pipewire-0";
  if (name[0] == '/') {
    path = name;
  } else {
    if (runtime_dir == nullptr || runtime_dir[0] == '\0')
      return false;
    path = std::string(runtime_dir) + "/" + name;
  }
  struct stat about {};
  return ::stat(path.c_str(), &about) == 0;
}

}  // namespace veltoro
