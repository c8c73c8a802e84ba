#include "platform/sdl/sound_drivers.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace veltoro {
namespace {

TEST(SoundDrivers, TheServersAndAlsaAreTriedOnlyWhereTheyCanPlay) {
  const struct {
    SoundMachine machine;
    std::vector<std::string> drivers;
  } cases[] = {
      {{.sound_card = false, .pipewire_socket = false}, {"pulseaudio"}},
      {{.sound_card = false, .pipewire_socket = true}, {"pulseaudio", "pipewire"}},
      {{.sound_card = true, .pipewire_socket = false}, {"pulseaudio", "alsa"}},
      {{.sound_card = true, .pipewire_socket = true}, {"pulseaudio", "pipewire", "alsa"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "card " << c.machine.sound_card << ", pipewire " << c.machine.pipewire_socket);
    const std::vector<const char*> chosen = sound_drivers_for(c.machine);
    EXPECT_EQ(std::vector<std::string>(chosen.begin(), chosen.end()), c.drivers);
  }
}

// A runtime folder of its own, holding the files named.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(const std::vector<std::string>& files) {
    char name[] = "/tmp/veltoro-runtime.XXXXXX";
    path_ = ::mkdtemp(name);
    for (const std::string& file : files) {
      std::ofstream(path_ + "/" + file).put('\0');
      made_.push_back(path_ + "/" + file);
    }
  }
  ~RuntimeFolder() {
    for (const std::string& file : made_)
      ::unlink(file.c_str());
    ::rmdir(path_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::string> made_;
};

TEST(SoundDrivers, PipeWireCountsAsRunningOnlyWhenTheSocketItWouldUseExists) {
  const RuntimeFolder with_default({"pipewire-0"});
  const RuntimeFolder with_other({"pipewire-1"});
  const RuntimeFolder with_none({});
  const std::string other_socket = with_other.path() + "/pipewire-1";
  const struct {
    const char* what;
    const char* runtime_dir;
    const char* remote;
    bool exists;
  } cases[] = {
      {"the default socket", with_default.path().c_str(), nullptr, true},
      {"an empty remote is unset", with_default.path().c_str(), "", true},
      {"no socket", with_none.path().c_str(), nullptr, false},
      {"no runtime folder", nullptr, nullptr, false},
      {"an empty runtime folder name", "", nullptr, false},
      {"the remote named, in the runtime folder", with_other.path().c_str(), "pipewire-1", true},
      {"the remote named is missing", with_default.path().c_str(), "pipewire-1", false},
      {"the remote as a full path", nullptr, other_socket.c_str(), true},
      {"a full path that is missing", with_default.path().c_str(), "/nonexistent/pipewire-0",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pipewire_socket_exists(c.runtime_dir, c.remote), c.exists);
  }
}

}  // namespace
}  // namespace veltoro
