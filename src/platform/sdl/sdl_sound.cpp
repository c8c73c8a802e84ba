#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>

namespace veltoro {

namespace {

constexpr int sample_rate = 44100;
constexpr int channels = 2;
// How long a waiting cue may outlast its own length while the device lags behind.
constexpr uint64_t drain_grace_ms = 500;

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
  const uint64_t start = SDL_GetTicks64();
  if (device_ != 0) {
    SDL_ClearQueuedAudio(device_);
    if (!samples.empty())
      SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  }
  if (!wait)
    return;
  const uint64_t length_ms = samples.size() / channels * 1000 / sample_rate;
  const uint64_t give_up = start + length_ms + drain_grace_ms;
  for (;;) {
    const uint64_t now = SDL_GetTicks64();
    const bool drained = device_ == 0 || SDL_GetQueuedAudioSize(device_) == 0;
    if ((drained && now >= start + length_ms) || now >= give_up)
      return;
    const uint64_t left = now < start + length_ms ? start + length_ms - now : 1;
    SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(left, 5)));
  }
}

}  // namespace veltoro
