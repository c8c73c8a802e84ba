#pragma once
// One search per position of a list, timed, with everything a comparison or a signature needs.
#include <cstdint>
#include <vector>

#include "core/search/search.h"
#include "core/search/strengths.h"
#include "support/position.h"

namespace veltoro {

// A search with the signature of search_move.
using search_function = search_result (*)(const search_request&, RandomSource&, search_trace*);

// What one pass over the positions found.
struct pass_result {
  std::vector<double> micros;  // per search
  std::vector<int32_t> values;
  std::vector<uint8_t> chosen;  // (col - 1) * 8 + row - 1
  std::vector<uint64_t> nodes;
  uint64_t total_nodes = 0;
  double total_micros = 0;
};

// One search per position with both seats the given strength, position i drawing from the
// game's generator seeded with i + 1.
pass_result run_pass(search_function search, const player_kind& strength,
                     const std::vector<game_position>& positions);

// A checksum of the chosen cells of a pass (FNV-1a): any change in play changes it.
uint32_t chosen_checksum(const pass_result& pass);

}  // namespace veltoro
