#pragma once
#include <cstdint>

namespace veltoro {

// The lowest and highest match score a side can hold.
inline constexpr uint16_t lowest_score = 0;
inline constexpr uint16_t highest_score = 65535;
// The score each side starts a match with.
inline constexpr uint16_t starting_score = 1000;

// The two scores after a move that turned n stones: the mover gains n * n - 1 and the other side
// loses n * n, each held within lowest_score..highest_score instead of wrapping.
struct scores_after_move {
  uint16_t mover;
  uint16_t other;
};
// The scores of mover and other after mover's move turned `turned` stones.
scores_after_move score_move(uint16_t mover, uint16_t other, int turned);

}  // namespace veltoro
