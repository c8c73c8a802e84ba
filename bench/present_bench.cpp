// The cost of presenting one frame at each window scale, measured in the same run against the
// plain 1x present and against copying one whole frame: the game composes the same 640x480 frame
// at every scale, so only this step grows. On SDL's off-screen video driver by default (the
// enlargement alone); with SDL_VIDEODRIVER=x11 under an X server it includes the X11 upload (the
// screen must then hold the window at each scale, or the window comes out smaller).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace veltoro {
namespace {

// A frame with the variety of a real one (no long runs of one colour).
Bitmap32 busy_frame() {
  Bitmap32 frame(frame_width, frame_height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x)
      frame.at(x, y) = static_cast<uint32_t>((x * 2654435761u + y * 40503u) & 0xFFFFFF);
  }
  return frame;
}

void BM_memcpy_frame(benchmark::State& state) {
  const Bitmap32 source = busy_frame();
  Bitmap32 frame(frame_width, frame_height);
  for (auto _ : state) {
    std::memcpy(frame.pixels.data(), source.pixels.data(), frame.pixels.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_memcpy_frame);

// present() of one frame in a window opened with --scale N (N = the argument).
void BM_present(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto platform = SdlPlatform::open(error, {static_cast<int>(state.range(0)), false});
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform->show();
  const Bitmap32 frame = busy_frame();
  for (auto _ : state) {
    platform->present(frame);
    benchmark::ClobberMemory();
  }
  state.counters["window_pixels"] = static_cast<double>(frame_width * frame_height) *
                                    static_cast<double>(state.range(0) * state.range(0));
}
BENCHMARK(BM_present)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// present() of one frame full screen, reduced smoothly to fill the display (on the off-screen
// driver's 1024x768: enlarged to 1280x960, then reduced to 1024x768).
void BM_present_full_screen_fit(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto platform = SdlPlatform::open(error, {1, true, FullScreenFit::fit});
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform->show();
  const Bitmap32 frame = busy_frame();
  platform->present(frame);
  if (!platform->view().smooth()) {
    state.SkipWithError("this display takes the frame at a whole scale: nothing to smooth");
    return;
  }
  for (auto _ : state) {
    platform->present(frame);
    benchmark::ClobberMemory();
  }
  state.counters["window_pixels"] =
      static_cast<double>(platform->view().width) * static_cast<double>(platform->view().height);
}
BENCHMARK(BM_present_full_screen_fit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltoro

BENCHMARK_MAIN();
