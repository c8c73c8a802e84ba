// The node-count signature of the computer player: every position of the 200 seeded rookie
// games searched at each strength with a fixed seed; the total nodes and the checksum of the
// chosen cells must be the recorded ones. A change in play, however small, changes them.
// The move catalogue beside this file (move_catalogue.txt) lists the chosen cell of every
// position at every strength, so a change shows where play differs: the check names the first
// positions that differ. `search_signature --write FILE` writes the catalogue afresh.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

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

// A chosen cell as its column and row ("53": column 5, row 3), or "--" when none was chosen.
std::string cell_text(uint8_t chosen) {
  if (chosen >= 64)
    return "--";
  return {static_cast<char>('1' + chosen / 8), static_cast<char>('1' + chosen % 8)};
}

// The catalogue: a line per position, its number, the side to move and the cell chosen at each
// strength from "RookiE" to "ExperT".
std::string move_catalogue(const std::vector<game_position>& positions,
                           const std::vector<pass_result>& passes) {
  std::ostringstream out;
  out << "# The computer's chosen cell (column, row) in each position of the 200 seeded rookie\n"
         "# games, at each strength; written by search_signature --write, checked by the CTest\n"
         "# bench.search_signature.\n"
         "# position side rookie beginner intermediate expert\n";
  for (std::size_t i = 0; i < positions.size(); ++i) {
    out << i << (positions[i].side > 0 ? " +1" : " -1");
    for (const pass_result& pass : passes)
      out << ' ' << cell_text(pass.chosen[i]);
    out << '\n';
  }
  return out.str();
}

// Compares the catalogue with the recorded one, naming the first positions that differ.
bool catalogue_same(const std::string& fresh, const char* recorded_path) {
  std::ifstream file(recorded_path);
  if (!file) {
    std::printf("move catalogue %s cannot be read\n", recorded_path);
    return false;
  }
  std::istringstream now(fresh);
  std::string recorded_line, fresh_line;
  int shown = 0, differing = 0;
  while (true) {
    const bool more_recorded = static_cast<bool>(std::getline(file, recorded_line));
    const bool more_fresh = static_cast<bool>(std::getline(now, fresh_line));
    if (!more_recorded && !more_fresh)
      break;
    if (more_recorded && more_fresh && recorded_line == fresh_line)
      continue;
    ++differing;
    if (shown++ < 10)
      std::printf("  recorded: %s\n  now:      %s\n", recorded_line.c_str(), fresh_line.c_str());
  }
  std::printf("move catalogue: %s\n",
              differing == 0 ? "same" : (std::to_string(differing) + " lines differ").c_str());
  return differing == 0;
}

}  // namespace
}  // namespace veltoro

int main(int argc, char** argv) {
  using namespace veltoro;
  const std::vector<game_position> positions = rookie_game_positions(200);
  bool same = true;
  std::vector<pass_result> passes;
  for (uint8_t kind = 1; kind <= last_kind; ++kind) {
    const player_kind& strength = player_kinds[kind];
    const pass_result& pass = passes.emplace_back(run_pass(search_move, strength, positions));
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
  const std::string catalogue = move_catalogue(positions, passes);
  if (argc == 3 && std::string_view(argv[1]) == "--write") {
    std::ofstream(argv[2]) << catalogue;
    std::printf("move catalogue written to %s\n", argv[2]);
    return same ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  same = catalogue_same(catalogue, VELTORO_MOVE_CATALOGUE) && same;
  return same ? EXIT_SUCCESS : EXIT_FAILURE;
}
