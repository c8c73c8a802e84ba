// Drawing costs measured against copying one whole 640x480 frame in the same run, so the ratios
// mean something on a noisy machine: draw_sprite of the background and of the board, and the
// text of one menu line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "assets/sprite_ids.h"
#include "assets/tbmp.h"
#include "core/bitmap32.h"
#include "view/canvas.h"

namespace veltoro {
namespace {

void BM_memcpy_frame(benchmark::State& state) {
  Bitmap32 source(frame_width, frame_height);
  Bitmap32 frame(frame_width, frame_height);
  for (auto _ : state) {
    std::memcpy(frame.pixels.data(), source.pixels.data(), frame.pixels.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_memcpy_frame);

void draw_one(benchmark::State& state, uint8_t index, int x, int y) {
  Bitmap32 frame(frame_width, frame_height);
  tbmp sprites(frame);
  for (auto _ : state) {
    sprites.draw_sprite(index, x, y);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}

void BM_draw_background(benchmark::State& state) {
  draw_one(state, spr::poz_rozm, 0, 0);
}
BENCHMARK(BM_draw_background);

// The board wholly inside the frame, and half outside its lower left as during the menus.
void BM_draw_board(benchmark::State& state) {
  draw_one(state, spr::doska, 57, 17);
}
BENCHMARK(BM_draw_board);

void BM_draw_board_clipped(benchmark::State& state) {
  draw_one(state, spr::doska, -200, 230);
}
BENCHMARK(BM_draw_board_clipped);

void BM_text_menu_line(benchmark::State& state) {
  Bitmap32 frame(frame_width, frame_height);
  Canvas canvas(frame);
  canvas.set_font_height(35);
  canvas.set_colour(0x0000FFu);
  canvas.text_out(0, 0, "Wanna plaY");  // fills the glyph cache
  for (auto _ : state) {
    canvas.text_out(180, 200, "Wanna plaY");
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_text_menu_line);

void BM_text_width_menu_line(benchmark::State& state) {
  Bitmap32 frame(frame_width, frame_height);
  Canvas canvas(frame);
  canvas.set_font_height(35);
  benchmark::DoNotOptimize(canvas.text_width("Wanna plaY"));
  for (auto _ : state)
    benchmark::DoNotOptimize(canvas.text_width("Wanna plaY"));
}
BENCHMARK(BM_text_width_menu_line);

// Prints the usual table and keeps each benchmark's time per iteration for the ratios: the
// median when the benchmarks are repeated, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred)
        continue;
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times[name] = run.GetAdjustedRealTime();
        medians[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !medians[name]) {
        times[name] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> times;
  std::map<std::string, bool> medians;
};

}  // namespace
}  // namespace veltoro

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  veltoro::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto base = reporter.times.find("BM_memcpy_frame");
  if (base == reporter.times.end() || base->second <= 0)
    return 0;
  std::printf("\nTime per call against a memcpy of one whole 640x480 frame (%.1f us):\n",
              base->second / 1000.0);
  for (const auto& [name, time] : reporter.times) {
    if (name != base->first)
      std::printf("  %-26s %9.4f x  (%.3f us)\n", name.c_str(), time / base->second, time / 1000.0);
  }
  return 0;
}
