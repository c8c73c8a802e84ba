// The search's hand-checked cases, on a request and its result alone: the node value, the
// choice among equal moves, the blend, the random term, passes, wipe-outs, the edge and ring
// terms, the opening rule and the ghost reset, for both the game's search and the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/search/search.h"
#include "core/search/search_tables.h"
#include "oracles/reference_search.h"
#include "support/position.h"
#include "support/scripted_random.h"

namespace veltoro {
namespace {

using search_function = search_result (*)(const search_request&, RandomSource&, search_trace*);
using Draws = std::vector<ScriptedRandom::Draw>;

// One of the two searches the cases run, named.
struct SearchUnderTest {
  const char* name;
  search_function run;
};

// The search as test listings show it (not its address, which differs between builds).
void PrintTo(const SearchUnderTest& search, std::ostream* out) {
  *out << search.name;
}

constexpr position_rows start_rows = {"........", "........", "........", "...xo...",
                                      "...ox...", "........", "........", "........"};
// Side +1 has played (4,3) from the start.
constexpr position_rows after_opening = {"........", "........", "........", "...xo...",
                                         "...xx...", "...x....", "........", "........"};
// Side +1 has exactly two moves: (5,1) turning 3 and (4,8) turning 2; side -1 has none.
constexpr position_rows two_moves = {"xoo.....", "........", "........", "........",
                                     "........", "........", "........", "xooo...."};

// Every hand-checked case runs on both searches: the reference and the one the game plays with.
struct SearchTest : ::testing::TestWithParam<SearchUnderTest> {
  ScriptedRandom random;
  search_request request;
  search_trace trace;
  search_result result;

  SearchTest() { request.side = +1; }
  void place(const position_rows& rows) { request.stones = stones_from(rows); }
  int32_t search(uint8_t level, uint8_t depth, side_t side) {
    request.level = level;
    request.depth = depth;
    request.side = side;
    result = GetParam().run(request, random, &trace);
    return result.value;
  }
  // The cell the search chose; it must have chosen one.
  cell chosen() const {
    EXPECT_TRUE(result.chosen) << "no cell chosen";
    return result.chosen_cell;
  }
  int32_t value(int col, int row) const {
    EXPECT_TRUE(trace.legal[col][row]) << col << "," << row << " is not a move";
    return trace.move_values[col][row];
  }
};

TEST_P(SearchTest, RookieFromTheStartPicksAmongFourEqualMovesByTheDraw) {
  const cell expected[] = {{6, 5}, {5, 6}, {4, 3}, {3, 4}};
  for (uint32_t draw = 0; draw < 4; ++draw) {
    place(start_rows);
    random.push(draw);
    random.log.clear();
    EXPECT_EQ(search(0, 0, +1), 1);
    EXPECT_EQ(chosen(), expected[draw]) << "draw " << draw;
    EXPECT_EQ(random.log, (Draws{{4, draw}}));  // level 0: no random term, even for two computers
    EXPECT_EQ(trace.nodes, 1u);
    for (const cell& c : expected)
      EXPECT_EQ(value(c.col, c.row), 1);
  }
}

TEST_P(SearchTest, OpeningRuleMakesTheReplyNextToTheCornerAllButExcluded) {
  place(after_opening);
  struct {
    uint8_t level;
    int32_t diagonal_reply;
    int32_t result;
  } cases[] = {
      {10, 1, 1},  // rule off: all three replies alike; 1 + trunc(0.4 * 1)
      // 1 + trunc(0.4 * (-9801 + 1 + 1) / 3): the blend truncates towards zero
      {20, -9801, -1305},
      {30, -9801, -1305},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(t.level));
    EXPECT_EQ(search(t.level, 0, -1), t.result);
    EXPECT_EQ(value(3, 3), t.diagonal_reply);
    EXPECT_EQ(value(3, 5), 1);
    EXPECT_EQ(value(5, 3), 1);
    EXPECT_NE(chosen(), (cell{3, 3}));
  }
}

TEST_P(SearchTest, BlendAddsFourTenthsOfTheMeanValue) {
  place(two_moves);
  EXPECT_EQ(search(10, 0, +1), 9 + 2);  // 9 + trunc(0.4 * 6.5)
  EXPECT_EQ(value(5, 1), 9);
  EXPECT_EQ(value(4, 8), 4);
  EXPECT_EQ(chosen(), (cell{5, 1}));
  EXPECT_EQ(random.log, (Draws{{1, 0}}));
}

TEST_P(SearchTest, RandomTermOnlyWhenAskedFor) {
  // Depth 1, level 30: (5,1) is 3 + 8 (edge, 57 empty cells), (4,8) is 2 + 8; side -1 then has
  // no move (-16). Values 121 + 16 and 100 + 16; blend trunc(0.4 * 126.5) = 50.
  struct {
    bool random_term;
    std::vector<uint32_t> script;
    int32_t result;
    Draws draws;
  } cases[] = {
      {false, {0}, 187, {{1, 0}}},
      {true, {0, 2}, 189, {{1, 0}, {3, 2}}},  // n = depth * level div 10 = 3
  };
  for (const auto& t : cases) {
    place(two_moves);
    request.random_term = t.random_term;
    for (uint32_t v : t.script)
      random.push(v);
    random.log.clear();
    EXPECT_EQ(search(30, 1, +1), t.result);
    EXPECT_EQ(value(5, 1), 137);
    EXPECT_EQ(value(4, 8), 116);
    EXPECT_EQ(random.log, t.draws);
  }
  // At depth 0 the term is asked for with n = 0 and adds nothing.
  place(two_moves);
  request.random_term = true;
  random.push(0);
  random.push(2);
  random.log.clear();
  EXPECT_EQ(search(10, 0, +1), 11);
  EXPECT_EQ(random.log, (Draws{{1, 0}, {0, 0}}));
}

TEST_P(SearchTest, EveryNodeDrawsItsChoiceAfterItsChildrenAndTheRootChoosesLast) {
  request.random_term = true;  // level 0: no random term all the same
  place(start_rows);
  for (uint32_t v : {0, 0, 0, 0, 2})
    random.push(v);
  search(0, 1, +1);
  ASSERT_EQ(random.log.size(), 5u);  // one choice per node, the four answers first
  EXPECT_EQ(random.log.back(), (ScriptedRandom::Draw{4, 2}));
  EXPECT_EQ(chosen(), (cell{4, 3}));
  EXPECT_EQ(trace.nodes, 5u);
}

TEST_P(SearchTest, ANodeWithoutAMovePasses) {
  place({"........", "........", "........", "........", "........", "........", "........",
         "xx......"});
  EXPECT_EQ(search(30, 0, +1), -16);
  EXPECT_EQ(trace.nodes, 1u);
  EXPECT_FALSE(result.chosen);
  EXPECT_EQ(search(30, 1, +1), 0);  // -16 - (-16): the other side cannot move either
  EXPECT_EQ(trace.nodes, 2u);
  EXPECT_FALSE(result.chosen);
  EXPECT_TRUE(random.log.empty());
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      EXPECT_FALSE(trace.legal[col][row]);

  // Side +1 is stuck, side -1 answers on the same position: (3,1) turning 1.
  place({".......x", "........", "........", "........", "........", "........", "........",
         "ox......"});
  EXPECT_EQ(search(0, 1, +1), -16 - 1);
  EXPECT_EQ(chosen(), (cell{3, 1}));  // written by the answering node
}

TEST_P(SearchTest, AMoveTakingEveryOpposingStoneIsWorthTenThousandAndNotSearched) {
  // (4,4) turns both stones of side -1; (1,3) and (3,3) turn one each.
  place({"........", "........", "........", "..x.....", "xoo.....", "........", "........",
         "........"});
  EXPECT_EQ(search(0, 2, +1), 10000);
  EXPECT_EQ(chosen(), (cell{4, 4}));
  EXPECT_EQ(value(4, 4), 10000);
  // The root and the answers to the two other moves, each of which searches on.
  search_trace one_ply;
  search_request one_ply_request = request;
  one_ply_request.depth = 1;
  GetParam().run(one_ply_request, random, &one_ply);
  EXPECT_EQ(one_ply.nodes, 3u);
  EXPECT_GT(trace.nodes, one_ply.nodes);
}

TEST_P(SearchTest, EdgeBonusAndCornerParity) {
  // (1,3) on the edge, 60 empty cells: 1 + R(sqrt 60) = 9.
  place({"........", "........", "........", "..x.....", "xoo.....", "........", "........",
         "........"});
  search(20, 0, +1);
  EXPECT_EQ(value(1, 3), 81);
  EXPECT_EQ(value(3, 3), 1);

  struct {
    const char* name;
    position_rows rows;
    uint8_t level;
    int32_t corner_value;
  } cases[] = {
      // A corner gets the edge bonus twice: 1 + 8 + 8.
      {"corner",
       {"......."
        "o",
        "........", "........", "........", "........", "........", "........", ".ox....."},
       20,
       289},
      // Corner blocks hold 2 stones, 3 stones in all: 2 + 1 is odd, the corner gains 1.
      {"odd parity",
       {"......."
        "o",
        "........", "........", "........", "........", "........", "........", ".ox....."},
       30,
       324},
      // One stone more outside the blocks: 2 + 0 is even.
      {"even parity",
       {"......."
        "o",
        "........", "........", "........", "........", "........", "........", ".ox.x..."},
       30,
       289},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    place(t.rows);
    search(t.level, 0, +1);
    EXPECT_EQ(value(1, 1), t.corner_value);
  }
}

// A board with `empty` empty cells where side +1 may play (col, row), turning the one stone of
// side -1 at (col, row + up) against its own stone two cells on. Every other cell is side +1's,
// except one unreachable stone of side -1 in the far corner.
grid8<int8_t> ring_board(int empty, int col, int row, int up) {
  grid8<int8_t> stones{};
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      stones[c][r] = +1;
  const int far = col < 5 ? 8 : 1;
  stones[far][far] = -1;
  stones[col][row + up] = -1;
  stones[col][row] = 0;
  int emptied = 1;
  for (int c = 1; c <= 8 && emptied < empty; ++c)
    for (int r = 1; r <= 8 && emptied < empty; ++r)
      if (stones[c][r] == +1 && !(c == col && r == row + 2 * up)) {
        stones[c][r] = 0;
        ++emptied;
      }
  return stones;
}

int empty_cells(const grid8<int8_t>& stones) {
  int empty = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      empty += stones[c][r] == 0;
  return empty;
}

TEST_P(SearchTest, SecondRingLosesHalfTheRootOfTheEmptyCellsRoundedToEven) {
  struct {
    int empty;
    int col, row, up;
    uint8_t level;
    int32_t value;
  } cases[] = {
      {9, 2, 4, +1, 30, -1},    // 1 - R(1.5) = 1 - 2
      {25, 2, 4, +1, 30, -1},   // 1 - R(2.5) = 1 - 2
      {49, 2, 4, +1, 30, -9},   // 1 - R(3.5) = 1 - 4
      {16, 2, 4, +1, 30, -1},   // 1 - R(2) = -1, squared with its sign
      {1, 2, 4, +1, 30, 1},     // 1 - R(0.5) = 1 - 0
      {49, 2, 4, +1, 20, 1},    // level 20: no second ring
      {49, 7, 7, -1, 30, -49},  // column and row both: 1 - 4 - 4
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "E " << t.empty << " cell " << t.col << "," << t.row
                                    << " level " << int(t.level));
    request.stones = ring_board(t.empty, t.col, t.row, t.up);
    ASSERT_EQ(empty_cells(request.stones), t.empty);
    search(t.level, 0, +1);
    EXPECT_EQ(value(t.col, t.row), t.value);
  }
}

// A side whose every move loses everything still plays one of them.
TEST_P(SearchTest, AMoveWorthTenThousandOrLessIsStillAMove) {
  // Side +1's only move (4,1) turns one stone; side -1 then turns all three of side +1's.
  const position_rows doomed = {"........", "........", "........", "........",
                                "........", "........", "........", "oxo....."};
  struct {
    uint8_t level;
    int32_t move_value;
    int32_t result;
  } cases[] = {
      {0, 1 - 10000, 1 - 10000},
      {10, 1 - 14000, -13999 - 5599},  // the answer: 10000 + trunc(0.4 * 10000)
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(t.level));
    place(doomed);
    EXPECT_EQ(search(t.level, 1, +1), t.result);
    EXPECT_EQ(value(4, 1), t.move_value);
    EXPECT_EQ(chosen(), (cell{4, 1}));
  }
}

// A legal move worth exactly -10000 is still a move, and the best one here, but like a cell that
// is no move it stays out of the mean of the blend.
TEST_P(SearchTest, AMoveWorthExactlyMinusTenThousandIsChosenButLeftOutOfTheMean) {
  // The reply to side +1's first move; (3,3) comes out at -99 * 99 - 199 after the opening rule.
  place({"........", "........", "....o...", "..o.x...", "...oo...", "........", "........",
         "........"});
  EXPECT_EQ(search(30, 3, +1), -10000 - 4650);  // -10000 + trunc(0.4 * (-11222 - 12029) / 2)
  EXPECT_EQ(value(3, 3), -10000);
  EXPECT_EQ(value(5, 3), -11222);
  EXPECT_EQ(value(5, 7), -12029);
  EXPECT_EQ(chosen(), (cell{3, 3}));
}

// Only a trial move made on the board empties its ghost layer; the game applies that.
TEST_P(SearchTest, TellsTheGhostIsEmptiedOnlyAfterTrialMoves) {
  struct {
    uint8_t level, depth;
    bool ghost_reset;
  } cases[] = {{0, 0, false}, {30, 0, false}, {10, 2, true}, {30, 4, true}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " depth " << int(t.depth));
    place(after_opening);
    search(t.level, t.depth, -1);
    EXPECT_EQ(result.ghost_reset, t.ghost_reset);
  }
  // Under another screen's lock the trial moves turn nothing, but they are still made.
  place(after_opening);
  request.trials_turn = false;
  search(30, 2, -1);
  EXPECT_TRUE(result.ghost_reset);
  request.trials_turn = true;

  // Only wiping-out moves: nothing is tried on the board.
  place({"........", "........", "........", "........", "........", "........", "........",
         "xo......"});
  EXPECT_EQ(search(30, 4, +1), 10000 + 4000);
  EXPECT_FALSE(result.ghost_reset);
}

INSTANTIATE_TEST_SUITE_P(Both, SearchTest,
                         ::testing::Values(SearchUnderTest{"Fast", &search_move},
                                           SearchUnderTest{"Reference", &reference_search}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bitboard search reads its roundings from tables; they must be the floating-point ones,
// halves going to the even integer.
TEST(SearchTables, RoundedRootsOfEveryCountOfEmptyCells) {
  for (int e = 0; e <= 64; ++e) {
    EXPECT_EQ(bits::edge_bonus[e], std::nearbyint(std::sqrt(e))) << "E " << e;
    EXPECT_EQ(bits::ring_penalty[e], std::nearbyint(std::sqrt(e) / 2)) << "E " << e;
  }
  EXPECT_EQ(bits::ring_penalty[1], 0);
  EXPECT_EQ(bits::ring_penalty[9], 2);
  EXPECT_EQ(bits::ring_penalty[25], 2);
  EXPECT_EQ(bits::ring_penalty[49], 4);
}

}  // namespace
}  // namespace veltoro
