// The cost of composing a frame, against the cost of copying one: the glide loop composes frames
// back to back, so this is the game's hot path. Each case runs in repetitions; at the end the
// median of each composition is printed as a multiple of the median frame copy of the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/heavy_frames.h"
#include "support/test_game.h"

namespace {

using veltoro::Bitmap32;
using veltoro::frame_height;
using veltoro::frame_width;
using veltoro::TestGame;

// One memcpy of a whole 640 x 480 frame: the baseline.
void FrameCopy(benchmark::State& state) {
  Bitmap32 from(frame_width, frame_height);
  Bitmap32 to(frame_width, frame_height);
  for (std::size_t i = 0; i < from.pixels.size(); ++i)
    from.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
  for (auto _ : state) {
    std::memcpy(to.pixels.data(), from.pixels.data(), from.pixels.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.pixels.data());
    benchmark::ClobberMemory();
  }
}

// The composition of one frame set up by set_up, not presented.
void Compose(benchmark::State& state, void (*set_up)(veltoro::Tvel&)) {
  TestGame g(7);
  set_up(g.game);
  g.game.prekresli(false);  // fills the glyph cache
  for (auto _ : state) {
    g.game.prekresli(false);
    benchmark::DoNotOptimize(g.game.back_buffer.pixels.data());
    benchmark::ClobberMemory();
  }
}

void ComposeHeaviest(benchmark::State& state) {
  Compose(state, veltoro::drawing_test::set_up_heaviest);
}
void ComposeMatch(benchmark::State& state) {
  Compose(state, veltoro::drawing_test::set_up_match);
}

constexpr int repetitions = 15;
BENCHMARK(FrameCopy)->Repetitions(repetitions)->ReportAggregatesOnly(true);
BENCHMARK(ComposeHeaviest)->Repetitions(repetitions)->ReportAggregatesOnly(true);
BENCHMARK(ComposeMatch)->Repetitions(repetitions)->ReportAggregatesOnly(true);

// The console report, followed by the medians as multiples of the frame copy's median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto copy = medians_.find("FrameCopy");
    if (copy == medians_.end() || copy->second <= 0)
      return;
    std::printf("\nmedian per frame, as a multiple of one frame copy (%.1f us):\n",
                copy->second / 1000.0);
    for (const auto& [name, ns] : medians_)
      if (name != "FrameCopy")
        std::printf("  %-16s %8.1f us  %5.2fx  (target for the heaviest: 8x)\n", name.c_str(),
                    ns / 1000.0, ns / copy->second);
  }

 private:
  std::map<std::string, double> medians_;  // nanoseconds
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
