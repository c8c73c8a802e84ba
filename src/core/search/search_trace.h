#pragma once
#include <cstdint>

#include "core/board/side.h"

namespace veltoro {

// The value recorded for a cell that is not a move.
inline constexpr int32_t no_move_value = -10000;
// The value of a move that turns every opposing stone.
inline constexpr int32_t wipe_out_value = 10000;
// What a node is worth to a side that has no move and passes, before the other side's answer.
inline constexpr int32_t pass_value = -16;

// What a search reports beyond its result, for tests and benchmarks.
struct search_trace {
  uint64_t nodes = 0;            // search nodes visited, the root included
  grid8<int32_t> move_values{};  // the root's value of every cell; no_move_value off its moves
  grid8<bool> legal{};           // the root's legal moves
};

}  // namespace veltoro
