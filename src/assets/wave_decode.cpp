#include "assets/wave_decode.h"

#include <SDL.h>

#include <cstring>

namespace veltoro {
namespace {

constexpr int channels = 2;
constexpr int sample_rate = 44100;

}  // namespace

std::vector<int16_t> decode_wave(std::span<const uint8_t> bytes) {
  if (bytes.empty())
    return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream)
    return {};
  // SDL's reader keeps the whole frames of a data chunk cut short (its default truncation rule).
  SDL_AudioSpec found{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(stream, 1, &found, &buffer, &length))
    return {};
  std::vector<int16_t> samples;
  // The one format the audio device plays, as SDL reports the file's: anything else would need
  // converting, and the game carries only this one.
  if (found.format == AUDIO_S16LSB && found.channels == channels && found.freq == sample_rate) {
    samples.resize(length / sizeof(int16_t) / channels * channels);
    std::memcpy(samples.data(), buffer, samples.size() * sizeof(int16_t));
  }
  SDL_FreeWAV(buffer);
  return samples;
}

}  // namespace veltoro
