// The sound device on SDL's dummy driver (or the driver SDL_AUDIODRIVER names): how soon a cue
// starts playing on an open device and on one that rested closed, and what choosing the driver
// costs at start-up, against SDL's own driver order with its fall-back to the dummy driver.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/sdl/sdl_sound.h"

namespace veltoro {
namespace {

using clock_type = std::chrono::steady_clock;

const std::vector<int16_t> cue(2 * 44100 / 10, 1000);  // 100 ms of stereo

// Time from the call to the device taking the cue's first samples off the queue.
double seconds_to_first_samples(SdlSound& sound) {
  const auto start = clock_type::now();
  sound.play(cue, false);
  const Uint32 queued = static_cast<Uint32>(cue.size() * sizeof(int16_t));
  while (sound.queued_bytes() >= queued && clock_type::now() - start < std::chrono::seconds(1))
    ;
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

void BM_FirstCueOnAnOpenDevice(benchmark::State& state) {
  SDL_Init(0);
  {
    SdlSound sound(std::chrono::hours(1));
    for (auto _ : state)
      state.SetIterationTime(seconds_to_first_samples(sound));
  }
  SDL_Quit();
}
BENCHMARK(BM_FirstCueOnAnOpenDevice)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstCueAfterARest(benchmark::State& state) {
  SDL_Init(0);
  {
    SdlSound sound(std::chrono::milliseconds(0));
    for (auto _ : state) {
      sound.rest_when_idle();  // the device closes, as after a quiet second and a half
      if (sound.is_open())
        state.SkipWithError("the device did not rest");
      SDL_Delay(100);  // a rest long enough for the closing to end
      state.SetIterationTime(seconds_to_first_samples(sound));
      state.PauseTiming();
      SDL_Delay(110);  // the cue has played
      state.ResumeTiming();
    }
  }
  SDL_Quit();
}
BENCHMARK(BM_FirstCueAfterARest)->UseManualTime()->Unit(benchmark::kMillisecond);

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

// Start-up of the sound until a device is open: the game's driver order.
void BM_ChooseDriver(benchmark::State& state) {
  for (auto _ : state) {
    SDL_Init(0);
    const auto start = clock_type::now();
    {
      SdlSound sound;
      state.SetIterationTime(seconds_since(start));
    }
    SDL_Quit();
  }
}
BENCHMARK(BM_ChooseDriver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Baseline: SDL's own driver order, and on failure the dummy driver after leaving it.
void BM_SdlsOwnOrderThenDummy(benchmark::State& state) {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  for (auto _ : state) {
    SDL_Init(0);
    const auto start = clock_type::now();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    state.SetIterationTime(seconds_since(start));
    if (device != 0)
      SDL_CloseAudioDevice(device);
    SDL_Quit();
  }
}
BENCHMARK(BM_SdlsOwnOrderThenDummy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// What the main thread spends on putting the device to rest (the device closes elsewhere).
void BM_Rest(benchmark::State& state) {
  SDL_Init(0);
  {
    SdlSound sound(std::chrono::milliseconds(0));
    for (auto _ : state) {
      state.PauseTiming();
      sound.play(cue, false);
      SDL_Delay(110);
      state.ResumeTiming();
      sound.rest_when_idle();
    }
  }
  SDL_Quit();
}
BENCHMARK(BM_Rest)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace veltoro

BENCHMARK_MAIN();
