// The computer player's search at each strength over every position of 200 seeded rookie games:
// time per search (median, p99, worst) and node rate of the bitboard search the game plays with,
// against the plain reference search in the same run, and a node-count signature. Then perft
// from the starting position, deeper than the tests go.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/search/search.h"
#include "core/search/strengths.h"
#include "oracles/perft.h"
#include "oracles/reference_search.h"
#include "search_passes.h"
#include "support/position.h"

namespace veltoro {
namespace {

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// Prints the table; false when the two searches differ anywhere.
bool report(const std::vector<game_position>& positions, int games) {
  std::printf(
      "Search over %zu positions of %d seeded rookie games, both seats computers.\n"
      "Times per search in microseconds. fast: the game's search, each position's best of 3 runs;\n"
      "reference: the plain search, 1 run. speed-up: total reference time / total fast time of\n"
      "one run each. same: results, chosen cells and node counts identical on every position.\n\n",
      positions.size(), games);
  std::printf("%-13s %10s | %8s %8s %8s %7s | %8s %8s %9s %7s | %8s %s\n", "strength", "nodes",
              "median", "p99", "max", "Mnode/s", "median", "p99", "max", "Mnode/s", "speed-up",
              "same");
  bool all_same = true;
  for (uint8_t kind = 1; kind <= last_kind; ++kind) {
    const player_kind& s = player_kinds[kind];
    run_pass(search_move, s, positions);  // warm-up
    const pass_result first = run_pass(search_move, s, positions);
    pass_result best = first;
    for (int repeat = 0; repeat < 2; ++repeat) {
      const pass_result again = run_pass(search_move, s, positions);
      for (size_t i = 0; i < positions.size(); ++i)
        best.micros[i] = std::min(best.micros[i], again.micros[i]);
    }
    double best_total = 0;
    for (double us : best.micros)
      best_total += us;
    const pass_result ref = run_pass(reference_search, s, positions);
    const bool same =
        first.values == ref.values && first.chosen == ref.chosen && first.nodes == ref.nodes;
    all_same = all_same && same;
    std::printf("%-13.*s %10llu | %8.1f %8.1f %8.1f %7.2f | %8.1f %8.1f %9.1f %7.2f | %7.1fx %s\n",
                static_cast<int>(s.name.size()), s.name.data(),
                static_cast<unsigned long long>(first.total_nodes), quantile(best.micros, 0.5),
                quantile(best.micros, 0.99), quantile(best.micros, 1.0),
                first.total_nodes / best_total, quantile(ref.micros, 0.5),
                quantile(ref.micros, 0.99), quantile(ref.micros, 1.0),
                ref.total_nodes / ref.total_micros, ref.total_micros / first.total_micros,
                same ? "yes" : "NO");
    std::fflush(stdout);
  }
  return all_same;
}

// Total nodes and a checksum of the chosen moves per strength: a change in play changes them.
void signature(const std::vector<game_position>& positions) {
  std::printf("\nNode-count signature (seed = position number + 1):\n");
  for (uint8_t kind = 1; kind <= last_kind; ++kind) {
    const player_kind& s = player_kinds[kind];
    const pass_result r = run_pass(search_move, s, positions);
    std::printf("  %-13.*s nodes %12llu  chosen-move checksum %08x  first moves",
                static_cast<int>(s.name.size()), s.name.data(),
                static_cast<unsigned long long>(r.total_nodes), chosen_checksum(r));
    for (size_t i = 0; i < 6 && i < r.chosen.size(); ++i)
      std::printf(" (%d,%d)", r.chosen[i] / 8 + 1, r.chosen[i] % 8 + 1);
    std::printf("\n");
  }
  std::printf("\n");
}

void BM_perft(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  uint64_t leaves = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(leaves = perft(start_plus, start_minus, depth));
  state.counters["leaves"] = static_cast<double>(leaves);
  state.counters["leaves/s"] = benchmark::Counter(static_cast<double>(leaves),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_perft)->DenseRange(9, 11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltoro

int main(int argc, char** argv) {
  // VELTORO_SEARCH_GAMES=n measures over fewer games for a quick look.
  const char* games_setting = std::getenv("VELTORO_SEARCH_GAMES");
  const int games = games_setting ? std::atoi(games_setting) : 200;
  const std::vector<veltoro::game_position> positions = veltoro::rookie_game_positions(games);
  const bool same = veltoro::report(positions, games);
  veltoro::signature(positions);
  std::fflush(stdout);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return same ? 0 : 1;
}
