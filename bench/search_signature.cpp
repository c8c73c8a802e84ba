// The node-count signature of the computer player: every position of the 200 seeded rookie
// games searched at each strength with a fixed seed; the total nodes and the checksum of the
// chosen cells must be the recorded ones. A change in play, however small, changes them.
#include <cstdio>
#include <cstdlib>

#include "core/search/search.h"
#include "core/search/strengths.h"
#include "search_passes.h"

namespace veltoro {
namespace {

// The recorded signature of each computer strength, "RookiE" first.
struct recorded_signature {
  uint64_t nodes;
  uint32_t checksum;
};
constexpr recorded_signature recorded[last_kind] = {
    {11'997, 0xbcd14e01u},
    {981'946, 0xede4bee1u},
    {9'801'566, 0x6fc4eb82u},
    {100'949'852, 0x315dc0dau},
};

}  // namespace
}  // namespace veltoro

int main() {
  using namespace veltoro;
  const std::vector<game_position> positions = rookie_game_positions(200);
  bool same = true;
  for (uint8_t kind = 1; kind <= last_kind; ++kind) {
    const player_kind& strength = player_kinds[kind];
    const pass_result pass = run_pass(search_move, strength, positions);
    const uint32_t checksum = chosen_checksum(pass);
    const recorded_signature& expected = recorded[kind - 1];
    const bool match = pass.total_nodes == expected.nodes && checksum == expected.checksum;
    std::printf("%-13.*s nodes %12llu (recorded %12llu)  checksum %08x (recorded %08x)  %s\n",
                static_cast<int>(strength.name.size()), strength.name.data(),
                static_cast<unsigned long long>(pass.total_nodes),
                static_cast<unsigned long long>(expected.nodes), checksum, expected.checksum,
                match ? "same" : "CHANGED");
    same = same && match;
  }
  return same ? EXIT_SUCCESS : EXIT_FAILURE;
}
