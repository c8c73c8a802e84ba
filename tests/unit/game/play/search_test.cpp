// The game's side of the search: komp fills the request from the game's state and writes the
// result back. The search's own cases are tested on requests in tests/unit/core/search/.
#include <gtest/gtest.h>

#include "game/tvel.h"
#include "platform/headless/headless_platform.h"
#include "support/alloc_counter.h"
#include "support/game_search.h"
#include "support/position.h"
#include "support/scripted_random.h"

namespace veltoro {
namespace {

constexpr position_rows start_rows = {"........", "........", "........", "...xo...",
                                      "...ox...", "........", "........", "........"};
// Side +1 has played (4,3) from the start.
constexpr position_rows after_opening = {"........", "........", "........", "...xo...",
                                         "...xx...", "...x....", "........", "........"};

TEST(GameSearch, KompIsTheFastSearch) {
  HeadlessPlatform platform;
  ScriptedRandom random({2});
  Tvel game(platform, random);
  game.board.stones = stones_from(start_rows);
  EXPECT_EQ(game.komp(0, 0, +1), 1);
  EXPECT_EQ(game.chosen_col, 4);
  EXPECT_EQ(game.chosen_row, 3);
}

// The request carries the board, the side, the strength, whether both seats are computers and
// whether the lock lets trial moves turn; the result's chosen cell and ghost reset reach the
// game, and nothing else of it changes.
TEST(GameSearch, KompFillsTheRequestAndAppliesTheResult) {
  struct {
    const char* name;
    uint8_t plus_kind, minus_kind;
    screen lock, shown;
    bool random_term, trials_turn;
  } cases[] = {
      {"a person against the computer", 0, 3, lock_free, screen::match, false, true},
      {"the demonstration match", 1, 1, lock_free, screen::main_menu, true, true},
      {"work begun on this screen", 4, 0, screen::match, screen::match, false, true},
      {"work begun on another screen", 2, 2, screen::match, screen::transition, true, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    HeadlessPlatform platform;
    ScriptedRandom random;
    Tvel game(platform, random);
    game.board.stones = stones_from(after_opening);
    game.board.ghost[1][1] = -1;
    game.side_to_move = -1;
    game.side_kind[+1] = t.plus_kind;
    game.side_kind[-1] = t.minus_kind;
    game.move_lock = t.lock;
    game.screen_state = t.shown;
    game.chosen_col = 8;  // a stale choice from before
    game.chosen_row = 8;

    const search_request request = game.search_request_for(30, 2, -1);
    EXPECT_EQ(request.stones, game.board.stones);
    EXPECT_EQ(request.side, -1);
    EXPECT_EQ(request.level, 30);
    EXPECT_EQ(request.depth, 2);
    EXPECT_EQ(request.random_term, t.random_term);
    EXPECT_EQ(request.trials_turn, t.trials_turn);

    ScriptedRandom same_draws;
    const search_result expected = search_move(request, same_draws);
    ASSERT_TRUE(expected.chosen);
    ASSERT_TRUE(expected.ghost_reset);
    EXPECT_EQ(game.komp(30, 2, -1), expected.value);
    EXPECT_EQ(game.chosen_col, expected.chosen_cell.col);
    EXPECT_EQ(game.chosen_row, expected.chosen_cell.row);
    EXPECT_EQ(game.board.ghost, grid8<int8_t>{});
    EXPECT_EQ(game.board.stones, stones_from(after_opening));
    EXPECT_EQ(game.side_to_move, -1);
    EXPECT_EQ(game.move_lock, t.lock);
    EXPECT_EQ(game.screen_state, t.shown);
  }
  // A search that tries nothing on the board leaves the ghost; one with no move leaves the
  // stale choice.
  HeadlessPlatform platform;
  ScriptedRandom random;
  Tvel game(platform, random);
  game.board.stones = stones_from({"........", "........", "........", "........", "........",
                                   "........", "........", "xo......"});
  game.board.ghost[1][1] = -1;
  game.chosen_col = 8;
  game.chosen_row = 8;
  EXPECT_EQ(game.komp(30, 0, -1), pass_value);
  EXPECT_EQ(game.chosen_col, 8);
  EXPECT_EQ(game.chosen_row, 8);
  EXPECT_EQ(game.board.ghost[1][1], -1);
}

TEST(GameSearch, SearchesAllocateNothing) {
  HeadlessPlatform platform;
  GameRandom random(7);
  Tvel game(platform, random);
  game.side_kind[+1] = game.side_kind[-1] = 4;
  const std::vector<game_position> positions = rookie_game_positions(2);
  search_trace trace;
  for (size_t i = 0; i < positions.size(); i += 10) {
    game.board.stones = positions[i].stones;
    AllocationCounter counter;
    game.komp(30, 4, positions[i].side);
    fast_komp(game, 20, 3, positions[i].side, &trace);
    reference_komp(game, 10, 2, positions[i].side, &trace);
    EXPECT_EQ(counter.count(), 0) << "position " << i;
  }
}

}  // namespace
}  // namespace veltoro
