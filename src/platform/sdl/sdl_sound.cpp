#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace veltoro {

namespace {

constexpr int sample_rate = 44100;
constexpr int channels = 2;
// How long a waiting cue may outlast its own length while the device lags behind.
constexpr std::chrono::milliseconds drain_grace{500};

}  // namespace

SdlSound::SdlSound() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Veltoro");
  if (open_device())
    return;
  // No usable sound hardware or server: the dummy driver keeps the timing of the cues.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!open_device())
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSound::~SdlSound() {
  if (device_ != 0)
    SDL_CloseAudioDevice(device_);
}

bool SdlSound::open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return false;
  SDL_AudioSpec wanted{};
  wanted.freq = sample_rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = channels;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // the queue feeds the device
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0)
    return false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSound::play(std::span<const int16_t> samples, bool wait) {
  const auto start = std::chrono::steady_clock::now();
  if (device_ != 0) {
    SDL_ClearQueuedAudio(device_);
    if (!samples.empty())
      SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  }
  if (!wait)
    return;
  const auto frames = static_cast<int64_t>(samples.size() / channels);
  const auto played_at = start + std::chrono::nanoseconds(frames * 1'000'000'000 / sample_rate);
  const auto give_up = played_at + drain_grace;
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    const bool drained = device_ == 0 || SDL_GetQueuedAudioSize(device_) == 0;
    if ((drained && now >= played_at) || now >= give_up)
      return;
    const auto left = now < played_at ? played_at - now : std::chrono::milliseconds(1);
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(5)));
  }
}

}  // namespace veltoro
