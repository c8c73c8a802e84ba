#include <gtest/gtest.h>

#include <string>

#include "game/tvel.h"
#include "oracles/line_scan_capture_map.h"
#include "oracles/planes_capture_map.h"
#include "platform/headless/headless_platform.h"
#include "support/game_search.h"
#include "support/position.h"
#include "support/scripted_random.h"

namespace veltoro {
namespace {

// The game state a search reads, set up alike on two games.
struct search_setup {
  grid8<int8_t> stones{};
  grid8<int8_t> ghost{};
  side_t side = +1;
  side_t side_to_move = +1;
  by_side<uint8_t> side_kind;
  screen move_lock = lock_free;
  screen screen_state = screen::match;
  uint8_t level = 0, depth = 0;
  uint64_t seed = 1;
};

// A game with its own platform and logging random source.
struct solo_game {
  HeadlessPlatform platform;
  ScriptedRandom random;
  Tvel game;
  search_trace trace;
  int32_t result = 0;

  solo_game(const search_setup& s, bool fast) : random({}, s.seed), game(platform, random) {
    game.board.stones = s.stones;
    game.board.ghost = s.ghost;
    game.side_to_move = s.side_to_move;
    game.side_kind = s.side_kind;
    game.move_lock = s.move_lock;
    game.screen_state = s.screen_state;
    game.chosen_col = 9;  // neither search writes this unless it chooses
    game.chosen_row = 0;
    result = (fast ? fast_komp : reference_komp)(game, s.level, s.depth, s.side, &trace);
  }
};

// Runs both searches on the same state and compares everything they produce or leave behind.
void expect_same_search(const search_setup& s) {
  const solo_game fast(s, true);
  const solo_game reference(s, false);
  const std::string where = drawing_of(s.stones) + "side " + std::to_string(s.side) + " level " +
                            std::to_string(s.level) + " depth " + std::to_string(s.depth);
  ASSERT_EQ(fast.result, reference.result) << where;
  ASSERT_EQ(fast.trace.nodes, reference.trace.nodes) << where;
  ASSERT_EQ(fast.trace.move_values, reference.trace.move_values) << where;
  ASSERT_EQ(fast.trace.legal, reference.trace.legal) << where;
  ASSERT_EQ(fast.game.chosen_col, reference.game.chosen_col) << where;
  ASSERT_EQ(fast.game.chosen_row, reference.game.chosen_row) << where;
  ASSERT_EQ(fast.random.log, reference.random.log) << where;
  ASSERT_EQ(fast.game.board.stones, s.stones) << where;
  ASSERT_EQ(reference.game.board.stones, s.stones) << where;
  ASSERT_EQ(fast.game.board.ghost, reference.game.board.ghost) << where;
  ASSERT_EQ(fast.game.move_lock, reference.game.move_lock) << where;
  ASSERT_EQ(fast.game.side_to_move, s.side_to_move) << where;
  ASSERT_EQ(reference.game.side_to_move, s.side_to_move) << where;
}

// The four strengths as the computer's turn calls them.
constexpr struct { uint8_t level, depth; } strengths[] = {{0, 0}, {10, 2}, {20, 3}, {30, 4}};

constexpr int shards = 48;

// The reference search is slow on purpose; unoptimized and sanitizer builds, which are there to
// catch memory faults, hold the two deeper strengths to every eighth position.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr size_t deep_stride = 1;
#else
constexpr size_t deep_stride = 8;
#endif

// Every position of the 200 seeded rookie games, every strength, split into shards that run
// side by side. Even positions are searched with two computers seated (random term on), odd
// ones with a person in the other seat.
class GamePositions : public ::testing::TestWithParam<int> {
 protected:
  static const std::vector<game_position>& positions() {
    static const std::vector<game_position> all = rookie_game_positions(200);
    return all;
  }
};

TEST_P(GamePositions, FastSearchEqualsTheReference) {
  const std::vector<game_position>& all = positions();
  ASSERT_GT(all.size(), 10000u);
  for (size_t i = GetParam(); i < all.size(); i += shards) {
    SCOPED_TRACE(testing::Message() << "position " << i);
    for (side_t side : {+1, -1}) {
      capture_map line_scan, fast;
      zhodnot(all[i].stones, side, line_scan);
      fast_capture_map(all[i].stones, side, fast);
      ASSERT_EQ(line_scan, fast) << drawing_of(all[i].stones) << "side " << int(side);
    }
    for (const auto& strength : strengths) {
      if (strength.depth >= 3 && (i / shards) % deep_stride != 0)
        continue;
      search_setup s;
      s.stones = all[i].stones;
      s.side = s.side_to_move = all[i].side;
      s.side_kind[s.side] = static_cast<uint8_t>(strength.level / 10 + 1);
      s.side_kind[-s.side] = i % 2 == 0 ? 1 : 0;
      s.level = strength.level;
      s.depth = strength.depth;
      s.seed = i + 1;
      s.ghost[i % 8 + 1][i / 8 % 8 + 1] = s.side;
      expect_same_search(s);
      if (HasFatalFailure())
        return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RookieGames, GamePositions, ::testing::Range(0, shards));

// Random boards, including ones no game reaches, random settings of every input the search
// reads, and the lock held on this screen or on another one.
TEST(SearchDifferential, RandomBoardsAndSettings) {
  GameRandom pick(2024);
  for (int n = 0; n < 4000; ++n) {
    SCOPED_TRACE(testing::Message() << "case " << n);
    search_setup s;
    const uint32_t density = 20 + pick.below(80);  // percent of cells occupied
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        if (pick.below(100) < density)
          s.stones[col][row] = pick.below(2) ? +1 : -1;
    if (pick.below(4) == 0)
      s.ghost[pick.below(8) + 1][pick.below(8) + 1] = -1;
    s.side = pick.below(2) ? +1 : -1;
    s.side_to_move = pick.below(2) ? +1 : -1;
    s.side_kind[+1] = static_cast<uint8_t>(pick.below(5));
    s.side_kind[-1] = static_cast<uint8_t>(pick.below(5));
    const uint8_t levels[] = {0, 9, 10, 15, 19, 20, 25, 29, 30, 31, 45, 255};
    s.level = levels[pick.below(std::size(levels))];
    s.depth = static_cast<uint8_t>(pick.below(4));
    switch (pick.below(8)) {
      case 0:
        s.move_lock = screen::match;  // held on the match screen
        break;
      case 1:
        s.move_lock = screen::match;  // held on the match screen, which has been left since
        s.screen_state = screen::transition;
        break;
      default:
        break;  // free
    }
    s.seed = n;
    expect_same_search(s);
    if (HasFatalFailure())
      return;
  }
}

// Positions of random games, where endings and passes come more often than in rookie games,
// one strength per test.
class RandomGames : public ::testing::TestWithParam<int> {};

TEST_P(RandomGames, FastSearchEqualsTheReference) {
  const auto& strength = strengths[GetParam()];
  const std::vector<game_position> positions = random_game_positions(10, 99 + GetParam());
  const size_t stride = strength.depth >= 3 ? deep_stride : 1;
  for (size_t i = 0; i < positions.size(); i += stride) {
    SCOPED_TRACE(testing::Message() << "position " << i);
    search_setup s;
    s.stones = positions[i].stones;
    s.side = s.side_to_move = positions[i].side;
    s.side_kind[+1] = s.side_kind[-1] = 2;
    s.level = strength.level;
    s.depth = strength.depth;
    s.seed = i;
    expect_same_search(s);
    if (HasFatalFailure())
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStrength, RandomGames, ::testing::Range(0, 4));

}  // namespace
}  // namespace veltoro
