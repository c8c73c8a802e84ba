#include "core/board/capture_rules.h"

#include <gtest/gtest.h>

#include "core/board/match_score.h"
#include "support/position.h"

namespace veltoro {
namespace {

// Perft of the rules on a grid: sequences of `depth` plies, a pass counting as a ply and a
// finished game ending its sequence early.
uint64_t grid_perft(const stone_grid& stones, side_t side, int depth) {
  if (depth == 0)
    return 1;
  if (!has_move(stones, side))
    return has_move(stones, static_cast<side_t>(-side))
               ? grid_perft(stones, static_cast<side_t>(-side), depth - 1)
               : 1;
  uint64_t total = 0;
  for (uint8_t col = 1; col <= 8; ++col)
    for (uint8_t row = 1; row <= 8; ++row)
      if (capture_count(stones, col, row, side) > 0) {
        stone_grid next = stones;
        place_stone(next, col, row, side);
        total += grid_perft(next, static_cast<side_t>(-side), depth - 1);
      }
  return total;
}

TEST(CaptureRules, PerftFromTheStartPositionGivesThePublishedCounts) {
  const stone_grid start = start_position();
  EXPECT_EQ(start, stones_from({"........", "........", "........", "...xo...", "...ox...",
                                "........", "........", "........"}));
  const uint64_t published[] = {4, 12, 56, 244, 1396, 8200};
  for (int depth = 1; depth <= 6; ++depth)
    EXPECT_EQ(grid_perft(start, +1, depth), published[depth - 1]) << "depth " << depth;
}

TEST(CaptureRules, AMoveTurnsEveryClosedRunAndOnlyThose) {
  stone_grid stones = stones_from({"x.......", ".o......", "..o.....", "xoo.o.x.", "....o...",
                                   ".....o..", "......o.", "......x."});
  // From (4, 5): west to x at (1, 5), north-west to x at (1, 8); east's run is open, south has
  // no closing stone of side +1 before the edge.
  EXPECT_EQ(capture_count(stones, 4, 5, +1), 4);
  EXPECT_EQ(capture_count(stones, 1, 5, +1), 0) << "an occupied cell turns nothing";
  EXPECT_EQ(place_stone(stones, 4, 5, +1), 4);
  EXPECT_EQ(stones, stones_from({"x.......", ".x......", "..x.....", "xxxxo.x.", "....o...",
                                 ".....o..", "......o.", "......x."}));
  EXPECT_EQ(count_stones(stones, +1), 9);
  EXPECT_EQ(count_stones(stones, -1), 4);
}

TEST(MatchScore, AMoveOfNStonesMovesNSquaredHeldWithinTheEdges) {
  const struct {
    uint16_t mover, other;
    int turned;
    uint16_t mover_after, other_after;
  } cases[] = {
      {1000, 1000, 1, 1000, 999},   {1000, 1000, 3, 1008, 991},       {1000, 5, 3, 1008, 0},
      {65530, 1000, 3, 65535, 991}, {lowest_score, 1000, 0, 0, 1000}, {1000, 1000, 0, 999, 1000},
  };
  for (const auto& t : cases) {
    const scores_after_move after = score_move(t.mover, t.other, t.turned);
    EXPECT_EQ(after.mover, t.mover_after) << t.mover << " " << t.other << " " << t.turned;
    EXPECT_EQ(after.other, t.other_after) << t.mover << " " << t.other << " " << t.turned;
  }
}

}  // namespace
}  // namespace veltoro
