// The browser: SDL's Web Audio driver, fed on the page's own thread. Chromium keeps a page's
// audio silent until the player's first key or click; SDL's driver resumes it then. The device
// stays open (a Web Audio context costs nothing while it plays silence, and a new one would again
// wait for a gesture), and a cue that is waited for lets the page run meanwhile.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sound_drivers.h"

namespace veltoro {

namespace {

constexpr int sample_rate = 44100;
constexpr int channels = 2;
// How long a waiting cue may outlast its own length while the device lags behind.
constexpr std::chrono::milliseconds drain_grace{500};

std::chrono::nanoseconds length_of(std::span<const int16_t> samples) {
  const auto frames = static_cast<int64_t>(samples.size() / channels);
  return std::chrono::nanoseconds(frames * 1'000'000'000 / sample_rate);
}

}  // namespace

SdlSound::SdlSound(std::chrono::milliseconds rest_after) : rest_after_(rest_after) {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Veltoro");
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if (chosen != nullptr && chosen[0] != '\0') {
    // The player's choice, as SDL takes it.
    if (start_driver(nullptr))
      return;
  } else {
    for (const char* name : sound_drivers_for(SoundMachine{})) {
      if (start_driver(name))
        return;
    }
  }
  // No usable sound hardware or server: the dummy driver keeps the timing of the cues.
  start_driver("dummy");
}

SdlSound::~SdlSound() {
  if (device_ != 0)
    SDL_CloseAudioDevice(device_);
}

bool SdlSound::start_driver(const char* name) {
  if (name != nullptr)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && open_device()) {
    started_ = true;
    rest_from_ = std::chrono::steady_clock::now() + rest_after_;
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool SdlSound::open_device() {
  SDL_AudioSpec wanted{};
  wanted.freq = sample_rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = channels;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // the queue feeds the device
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  return device_ != 0;
}

void SdlSound::play(std::span<const int16_t> samples, bool wait) {
  const auto start = std::chrono::steady_clock::now();
  const auto played_at = start + length_of(samples);
  if (started_ && device_ == 0)
    open_device();
  if (device_ != 0) {
    SDL_ClearQueuedAudio(device_);
    if (!samples.empty())
      SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
    // A device opens paused: the cue is queued before it starts, so it starts with the cue.
    SDL_PauseAudioDevice(device_, 0);
    rest_from_ = std::max(rest_from_, played_at + rest_after_);
  }
  if (!wait)
    return;
  const auto give_up = played_at + drain_grace;
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    const bool drained = device_ == 0 || SDL_GetQueuedAudioSize(device_) == 0;
    if ((drained && now >= played_at) || now >= give_up)
      return;
    const auto left = now < played_at ? played_at - now : std::chrono::milliseconds(1);
    const auto pause =
        std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(5));
    emscripten_sleep(static_cast<unsigned>(
        std::max<int64_t>(1, std::chrono::ceil<std::chrono::milliseconds>(pause).count())));
  }
}

void SdlSound::rest_when_idle() {}

int64_t SdlSound::rest_in_ms() const {
  return -1;
}

}  // namespace veltoro
