#include "core/board/match_score.h"

#include <algorithm>

namespace veltoro {
namespace {

uint16_t clamp_score(int64_t value) {
  return static_cast<uint16_t>(std::clamp<int64_t>(value, lowest_score, highest_score));
}

}  // namespace

scores_after_move score_move(uint16_t mover, uint16_t other, int turned) {
  const int64_t square = int64_t{turned} * turned;
  return {clamp_score(int64_t{mover} + square - 1), clamp_score(int64_t{other} - square)};
}

}  // namespace veltoro
