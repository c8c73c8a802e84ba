#include <gtest/gtest.h>

#include <set>

#include "game/tvel.h"
#include "platform/headless/headless_platform.h"
#include "support/position.h"
#include "support/scripted_random.h"

namespace veltoro {
namespace {

constexpr position_rows start_rows = {"........", "........", "........", "...xo...",
                                      "...ox...", "........", "........", "........"};

struct RulesTest : ::testing::Test {
  HeadlessPlatform platform;
  ScriptedRandom random;
  Tvel game{platform, random};
  tdoska& board = game.board;

  RulesTest() { game.screen_state = screen::match; }
  // The count turn_all gives each cell, as a grid.
  grid8<int> counts(side_t side) {
    grid8<int> result{};
    for (uint8_t col = 1; col <= 8; ++col)
      for (uint8_t row = 1; row <= 8; ++row)
        result[col][row] = board.turn_all(true, col, row, side);
    return result;
  }
};

TEST_F(RulesTest, NewBoardShowsTheBoardPictureAndIsOtherwiseEmpty) {
  EXPECT_EQ(board.sprite, spr::doska);
  EXPECT_EQ(board.duration, 0);
  EXPECT_EQ(board.stones, grid8<int8_t>{});
  EXPECT_EQ(board.ghost, grid8<int8_t>{});
  EXPECT_EQ(board.colour, by_side<uint8_t>{});
  EXPECT_EQ(board.cursor_col, 0);
  EXPECT_EQ(board.cursor_row, 0);
  EXPECT_FALSE(board.cursor_shown);
  EXPECT_EQ(board.x, 0);
  EXPECT_EQ(board.y, 0);
  EXPECT_EQ(board.hover, 0);
  EXPECT_EQ(board.pressed, 0);
}

TEST_F(RulesTest, StartingPositionHasFourMovesEachTurningOne) {
  board.stones = stones_from(start_rows);
  const grid8<int> c = counts(+1);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      const bool move = (col == 4 && row == 3) || (col == 3 && row == 4) ||
                        (col == 5 && row == 6) || (col == 6 && row == 5);
      EXPECT_EQ(c[col][row], move ? 1 : 0) << "cell " << col << "," << row;
    }
  EXPECT_FALSE(game.zakys(+1));
  EXPECT_FALSE(game.zakys(-1));
  EXPECT_EQ(board.stones, stones_from(start_rows));
}

struct CaptureCase {
  const char* name;
  position_rows before;
  side_t side;
  uint8_t col, row;
  int count;
  position_rows after;  // stones after turn_all(false, ...): the placed stone is not written
};

const CaptureCase capture_cases[] = {
    {"one run",
     start_rows,
     +1,
     4,
     3,
     1,
     {"........", "........", "........", "...xo...", "...xx...", "........", "........",
      "........"}},
    {"several directions add up",
     {"x..x..x.", ".o.o.o..", "..ooo...", "xoo.ooox", "..ooo...", ".o.o.o..", "x..x..x.",
      "........"},
     +1,
     4,
     5,
     17,
     {"x..x..x.", ".x.x.x..", "..xxx...", "xxx.xxxx", "..xxx...", ".x.x.x..", "x..x..x.",
      "........"}},
    {"six stones closed by a stone on the far edge",
     {"........", "........", "........", "........", "........", "........", "........",
      ".oooooox"},
     +1,
     1,
     1,
     6,
     {"........", "........", "........", "........", "........", "........", "........",
      ".xxxxxxx"}},
    {"run reaching the edge turns nothing",
     {"........", "........", "........", "........", "........", "........", "........",
      ".ooooooo"},
     +1,
     1,
     1,
     0,
     {"........", "........", "........", "........", "........", "........", "........",
      ".ooooooo"}},
    {"run ending at an empty cell turns nothing",
     {"........", "........", "........", "........", "........", "........", "........",
      ".ooo.x.."},
     +1,
     1,
     1,
     0,
     {"........", "........", "........", "........", "........", "........", "........",
      ".ooo.x.."}},
    {"next to own stones only",
     {"........", "........", "........", "...xo...", "...xx...", "...x....", "........",
      "........"},
     +1,
     3,
     3,
     0,
     {"........", "........", "........", "...xo...", "...xx...", "...x....", "........",
      "........"}},
    {"no stone near", start_rows, +1, 1, 8, 0, start_rows},
    {"occupied cell", start_rows, +1, 4, 4, 0, start_rows},
    {"long diagonal through the board",
     {".......x", "......o.", ".....o..", "....o...", "...o....", "..o.....", ".o......",
      "........"},
     +1,
     1,
     1,
     6,
     {".......x", "......x.", ".....x..", "....x...", "...x....", "..x.....", ".x......",
      "........"}},
    {"side -1 captures too",
     {"........", "........", "........", "...xo...", "...ox...", "........", "........",
      "........"},
     -1,
     3,
     5,
     1,
     {"........", "........", "........", "...oo...", "...ox...", "........", "........",
      "........"}},
};

TEST_F(RulesTest, TurnAllAppliesTheCaptureRule) {
  for (const CaptureCase& t : capture_cases) {
    SCOPED_TRACE(t.name);
    board.stones = stones_from(t.before);
    board.ghost = stones_from(start_rows);  // something to be emptied
    EXPECT_EQ(board.turn_all(false, t.col, t.row, t.side), t.count);
    EXPECT_EQ(drawing_of(board.stones), drawing_of(stones_from(t.after)));
    EXPECT_EQ(board.ghost, grid8<int8_t>{});
    EXPECT_EQ(game.move_lock, lock_free);
  }
}

TEST_F(RulesTest, TurnAllIntoGhostMarksTheTurnedStonesOnly) {
  for (const CaptureCase& t : capture_cases) {
    SCOPED_TRACE(t.name);
    board.stones = stones_from(t.before);
    board.ghost = stones_from(start_rows);
    EXPECT_EQ(board.turn_all(true, t.col, t.row, t.side), t.count);
    EXPECT_EQ(board.stones, stones_from(t.before));
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row) {
        const grid8<int8_t> after = stones_from(t.after);
        const bool turned = after[col][row] != board.stones[col][row];
        EXPECT_EQ(board.ghost[col][row], turned ? t.side : 0) << col << "," << row;
      }
  }
}

TEST_F(RulesTest, TurnLineCountsOneDirectionAndLeavesItsStartCellAlone) {
  board.stones = stones_from({"........", "........", "........", "........", "........",
                              "........", "........", "xoox.oox"});
  // (4,1) holds a stone; turn_line does not look at it.
  EXPECT_EQ(board.turn_line(false, 4, 1, -1, 0, +1), 2);
  EXPECT_EQ(board.turn_line(false, 4, 1, +1, 0, +1), 0);  // the run ends at an empty cell
  EXPECT_EQ(board.turn_line(true, 5, 1, +1, 0, +1), 2);
  EXPECT_EQ(board.turn_line(false, 5, 1, 0, +1, +1), 0);
  EXPECT_EQ(drawing_of(board.stones),
            drawing_of(stones_from({"........", "........", "........", "........", "........",
                                    "........", "........", "xxxx.oox"})));
  EXPECT_EQ(board.ghost[6][1], 1);
  EXPECT_EQ(board.ghost[7][1], 1);
  EXPECT_EQ(board.ghost[5][1], 0);
}

TEST_F(RulesTest, FullBoardHasNoMoves) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      board.stones[col][row] = (col + row) % 3 == 0 ? -1 : +1;
  EXPECT_EQ(counts(+1), grid8<int>{});
  EXPECT_EQ(counts(-1), grid8<int>{});
  EXPECT_TRUE(game.zakys(+1));
  EXPECT_TRUE(game.zakys(-1));
  EXPECT_EQ(game.pocet(+1) + game.pocet(-1), 64);
}

TEST_F(RulesTest, PocetCountsTheStonesOfOneSide) {
  board.stones = stones_from({"xxxxxxxx", "o.......", "........", "...xo...", "...ox...",
                              "........", "........", ".......o"});
  EXPECT_EQ(game.pocet(+1), 10);
  EXPECT_EQ(game.pocet(-1), 4);
}

TEST_F(RulesTest, ZakysFindsStuckSidesAndLeavesBothLayersAsTheyWere) {
  const position_rows only_x_moves = {"........", "........", "........", "........",
                                      "........", "........", "........", "xo......"};
  struct {
    position_rows rows;
    bool plus_stuck, minus_stuck;
  } cases[] = {{start_rows, false, false}, {only_x_moves, false, true}};
  for (const auto& t : cases) {
    board.stones = stones_from(t.rows);
    grid8<int8_t> ghost{};
    ghost[1][8] = +1;
    ghost[2][2] = -1;
    board.ghost = ghost;
    EXPECT_EQ(game.zakys(+1), t.plus_stuck);
    EXPECT_EQ(game.zakys(-1), t.minus_stuck);
    EXPECT_EQ(board.ghost, ghost);
    EXPECT_EQ(board.stones, stones_from(t.rows));
  }
}

TEST_F(RulesTest, WorkTakenOnAnotherScreenTurnsNothing) {
  struct {
    screen lock, shown;
    int count;
    screen lock_after;
  } cases[] = {
      {lock_free, screen::match, 1, lock_free},  // free: taken and given back
      // held on this screen: nested work goes on, the holder keeps it
      {screen::match, screen::match, 1, screen::match},
      // taken on the match screen, the screen has changed since
      {screen::match, screen::transition, 0, screen::match},
      {screen::main_menu, screen::options, 0, screen::main_menu},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "lock " << int(t.lock) << " screen " << int(t.shown));
    board.stones = stones_from(start_rows);
    board.ghost[1][1] = +1;
    game.move_lock = t.lock;
    game.screen_state = t.shown;
    EXPECT_EQ(board.turn_all(false, 4, 3, +1), t.count);
    EXPECT_EQ(board.stones[4][4], t.count ? +1 : -1);
    EXPECT_EQ(board.ghost, grid8<int8_t>{});
    EXPECT_EQ(game.move_lock, t.lock_after);
  }
}

TEST_F(RulesTest, HrapozSetsUpTheStartWithTwoDifferentColours) {
  game.side_to_move = -1;
  game.side_kind[+1] = 3;
  game.side_score[-1] = 777;
  game.computer_countdown = 5;
  board.cursor_col = 2;
  board.cursor_row = 7;
  board.cursor_shown = true;
  board.hover = 9;
  board.pressed = 1;
  for (uint32_t first = 0; first < 8; ++first) {
    std::multiset<int> second_colours;
    for (uint32_t second = 0; second < 7; ++second) {
      random.push(first);
      random.push(second);
      random.log.clear();
      board.stones[1][1] = 1;
      board.ghost[2][2] = 1;
      game.hrapoz();
      EXPECT_EQ((std::vector<ScriptedRandom::Draw>{{8, first}, {7, second}}), random.log);
      EXPECT_EQ(board.colour[+1], first);
      second_colours.insert(board.colour[-1]);
      EXPECT_EQ(board.stones, stones_from(start_rows));
      EXPECT_EQ(board.ghost, grid8<int8_t>{});
      EXPECT_EQ(game.side_to_move, +1);
    }
    // Each of the seven draws gives a different colour, never the first side's.
    std::multiset<int> expected;
    for (int c = 0; c < 8; ++c)
      if (c != static_cast<int>(first))
        expected.insert(c);
    EXPECT_EQ(second_colours, expected) << "colour[+1] " << first;
  }
  EXPECT_EQ(game.side_kind[+1], 3);
  EXPECT_EQ(game.side_score[-1], 777);
  EXPECT_EQ(game.computer_countdown, 5);
  EXPECT_EQ(board.cursor_col, 2);
  EXPECT_EQ(board.cursor_row, 7);
  EXPECT_TRUE(board.cursor_shown);
  EXPECT_EQ(board.hover, 9);
  EXPECT_EQ(board.pressed, 1);
}

}  // namespace
}  // namespace veltoro
