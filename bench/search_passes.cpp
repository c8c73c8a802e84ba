#include "search_passes.h"

#include <chrono>

namespace veltoro {

pass_result run_pass(search_function search, const player_kind& strength,
                     const std::vector<game_position>& positions) {
  pass_result r;
  search_trace trace;
  search_request request;
  request.level = strength.level;
  request.depth = strength.depth;
  request.random_term = true;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    request.stones = positions[i].stones;
    request.side = positions[i].side;
    GameRandom random(i + 1);
    const auto start = std::chrono::steady_clock::now();
    const search_result found = search(request, random, &trace);
    const auto end = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(end - start).count();
    r.micros.push_back(us);
    r.values.push_back(found.value);
    r.chosen.push_back(
        static_cast<uint8_t>((found.chosen_cell.col - 1) * 8 + found.chosen_cell.row - 1));
    r.nodes.push_back(trace.nodes);
    r.total_nodes += trace.nodes;
    r.total_micros += us;
  }
  return r;
}

uint32_t chosen_checksum(const pass_result& pass) {
  uint32_t checksum = 2166136261u;
  for (uint8_t c : pass.chosen)
    checksum = (checksum ^ c) * 16777619u;
  return checksum;
}

}  // namespace veltoro
