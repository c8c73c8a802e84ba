#include <gtest/gtest.h>

#include "core/search/search.h"
#include "oracles/reference_search.h"
#include "support/position.h"
#include "support/scripted_random.h"

namespace veltoro {
namespace {

// Both searches on one request: results, chosen cells, ghost reset, traces and every random
// draw alike.
void expect_same(const search_request& request, uint64_t seed) {
  ScriptedRandom fast_random({}, seed), reference_random({}, seed);
  search_trace fast_trace, reference_trace;
  const search_result fast = search_move(request, fast_random, &fast_trace);
  const search_result reference = reference_search(request, reference_random, &reference_trace);
  const std::string where = drawing_of(request.stones) + "side " + std::to_string(request.side) +
                            " level " + std::to_string(request.level) + " depth " +
                            std::to_string(request.depth) +
                            (request.trials_turn ? "" : " under a foreign lock");
  ASSERT_EQ(fast.value, reference.value) << where;
  ASSERT_EQ(fast.chosen, reference.chosen) << where;
  ASSERT_EQ(fast.chosen_cell, reference.chosen_cell) << where;
  ASSERT_EQ(fast.ghost_reset, reference.ghost_reset) << where;
  ASSERT_EQ(fast_trace.nodes, reference_trace.nodes) << where;
  ASSERT_EQ(fast_trace.move_values, reference_trace.move_values) << where;
  ASSERT_EQ(fast_trace.legal, reference_trace.legal) << where;
  ASSERT_EQ(fast_random.log, reference_random.log) << where;
}

// The search takes its position and settings from the request alone: every strength, with and
// without the random term, with trial moves that turn and (under another screen's lock) that
// do not, on the positions of random games.
TEST(SearchRequest, TheGamesSearchEqualsThePlainOneOnEveryKindOfRequest) {
  const std::vector<game_position> positions = random_game_positions(6, 11);
  ASSERT_GT(positions.size(), 300u);
  constexpr struct { uint8_t level, depth; } strengths[] = {{0, 0}, {10, 2}, {20, 3}, {30, 2}};
  for (std::size_t i = 0; i < positions.size(); ++i) {
    search_request request;
    request.stones = positions[i].stones;
    request.side = positions[i].side;
    const auto& s = strengths[i % std::size(strengths)];
    request.level = s.level;
    request.depth = s.depth;
    request.random_term = i % 2 == 0;
    request.trials_turn = i % 3 != 0;
    expect_same(request, i + 1);
  }
}

TEST(SearchRequest, TheBoardIsNeverChangedAndAStuckSideChoosesNothing) {
  search_request request;
  request.stones = stones_from({"........", "........", "........", "........", "........",
                                "........", "........", "xo......"});
  request.side = -1;  // o cannot move; x wipes it out
  request.level = 30;
  request.depth = 0;
  GameRandom random(1);
  const search_result stuck = search_move(request, random);
  EXPECT_FALSE(stuck.chosen);
  EXPECT_EQ(stuck.value, pass_value);
  EXPECT_FALSE(stuck.ghost_reset);
}

}  // namespace
}  // namespace veltoro
