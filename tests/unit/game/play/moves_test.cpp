// Showing and making moves: the ghost, the commit with the score rule, passes, the end of a game,
// the demonstration's silence, the glide and the lock.
#include <gtest/gtest.h>

#include "support/play_script.h"

namespace veltoro::playing_test {
namespace {

// +1 on (5,1) turns the three stones of row 1; both sides keep moves in the middle.
constexpr std::array<std::string_view, 8> three_in_a_row = {
    "........", "........", "........", "...xo...", "...ox...", "........", "........", "xooo...."};

// +1 on (3,1) turns (2,1); then -1, whose last stone is stuck under +1's corner, must pass.
constexpr std::array<std::string_view, 8> other_side_passes = {
    ".......x", ".......o", "........", "........", "........", "........", "........", "xo......"};

// +1 on (3,1) turns the last stone of -1: neither side can move any more.
constexpr std::array<std::string_view, 8> last_stone = {
    "........", "........", "........", "........", "........", "........", "........", "xo......"};

class MovesTest : public PlayingTest {
 protected:
  void SetUp() override { start_match(0, 0); }

  void fill_ghost_with(int8_t value) {
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r)
        game().board.ghost[c][r] = value;
    }
  }

  // Ghost cells as a sorted list.
  std::vector<cell> ghost_cells() {
    std::vector<cell> cells;
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        if (game().board.ghost[c][r] != 0)
          cells.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(r)});
      }
    }
    return cells;
  }
};

struct GhostCase {
  const char* name;
  cell at;
  std::vector<cell> ghost;  // in column, then row order
  int count;                // shown after "+" on the score line; 0 for the plain line
  bool cue;
};

TEST_F(MovesTest, GhostShowsWhatTheMoveWouldDoAndClearsTheLayerOtherwise) {
  const GhostCase cases[] = {
      {"a move turning one", {5, 6}, {{5, 5}, {5, 6}}, 1, true},
      {"an occupied cell", {4, 4}, {}, 0, false},
      {"an empty cell that turns nothing", {1, 1}, {}, 0, false},
  };
  for (const GhostCase& c : cases) {
    SCOPED_TRACE(c.name);
    fill_ghost_with(-1);  // whatever was shown before goes
    const int presents = g.platform.presents;
    const std::size_t mark = player.cue_mark();
    game().tahaj(true, c.at.col, c.at.row);
    EXPECT_EQ(ghost_cells(), c.ghost);
    for (const cell m : c.ghost)
      EXPECT_EQ(game().board.ghost[m.col][m.row], +1);
    EXPECT_EQ(score_line(game(), +1), score_text(+1, 1000, c.count));
    EXPECT_EQ(score_line(game(), -1), score_text(-1, 1000));
    EXPECT_EQ(player.cues_since(mark), c.cue ? std::vector<uint8_t>{2} : std::vector<uint8_t>{});
    EXPECT_EQ(g.platform.presents, presents + 1);
    EXPECT_EQ(game().board.stones, position(starting_rows)) << "a ghost moves no stone";
    EXPECT_EQ(game().side_to_move, +1);
  }
}

TEST_F(MovesTest, CommitTurnsScoresPlacesAndHandsTheTurnOver) {
  const Before before = before_move(game());
  const std::size_t mark = player.cue_mark();
  const int presents = g.platform.presents;
  game().tahaj(false, 5, 6);
  EXPECT_EQ(expect_match_move(before, game(), {5, 6}), 1);
  EXPECT_EQ(game().side_score[+1], 1000);
  EXPECT_EQ(game().side_score[-1], 999);
  EXPECT_EQ(score_line(game(), +1), "       1: 1000");
  EXPECT_EQ(score_line(game(), -1), "       2: 999");
  EXPECT_EQ(game().side_to_move, -1);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{3});
  EXPECT_EQ(g.platform.presents, presents + 1);
  EXPECT_TRUE(ghost_empty(game().board));
}

struct ScoreCase {
  const char* name;
  uint16_t mover, other;  // before a move turning three stones
  uint16_t expected_mover, expected_other;
};

TEST_F(MovesTest, ScoresFollowTheSquareRuleAndStopAtZeroAndTheTop) {
  const ScoreCase cases[] = {
      {"from the start", 1000, 1000, 1008, 991},
      {"loser reaches exactly 0", 500, 9, 508, 0},
      {"loser would fall below 0", 500, 5, 508, 0},
      {"loser already at 0", 500, 0, 508, 0},
      {"winner reaches exactly the top", 65527, 1000, 65535, 991},
      {"winner would rise above the top", 65530, 1000, 65535, 991},
      {"both at their edges", 65535, 0, 65535, 0},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_position(three_in_a_row, +1);
    game().side_score[+1] = c.mover;
    game().side_score[-1] = c.other;
    const Before before = before_move(game());
    game().tahaj(false, 5, 1);
    EXPECT_EQ(expect_match_move(before, game(), {5, 1}), 3);
    EXPECT_EQ(game().side_score[+1], c.expected_mover);
    EXPECT_EQ(game().side_score[-1], c.expected_other);
  }
}

TEST_F(MovesTest, TheSideWithoutAMovePassesAndTheMoverGoesOn) {
  set_position(other_side_passes, +1);
  const Before before = before_move(game());
  const std::size_t mark = player.cue_mark();
  game().tahaj(false, 3, 1);
  expect_match_move(before, game(), {3, 1});
  EXPECT_EQ(game().side_to_move, +1);
  EXPECT_EQ(game().screen_state, screen::match);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{3}) << "a pass is silent";
}

TEST_F(MovesTest, AMatchEndsWhenNeitherSideCanMove) {
  set_position(last_stone, +1);
  const Before before = before_move(game());
  game().tahaj(false, 3, 1);
  expect_match_move(before, game(), {3, 1});
  EXPECT_EQ(game().screen_state, screen::match_over);
  EXPECT_EQ(game().side_to_move, +1) << "left with the last mover";
}

TEST_F(MovesTest, WhileGlidingNothingIsDrawnButTheMoveIsMade) {
  game().gliding = true;
  const int presents = g.platform.presents;
  game().tahaj(true, 5, 6);
  EXPECT_EQ(game().board.ghost[5][6], +1);
  EXPECT_EQ(score_line(game(), +1), score_text(+1, 1000, 1));
  game().tahaj(false, 5, 6);
  EXPECT_EQ(game().board.stones[5][6], +1);
  EXPECT_EQ(game().side_to_move, -1);
  EXPECT_EQ(g.platform.presents, presents);
  game().gliding = false;
}

TEST_F(MovesTest, WorkUnderAnotherScreensLockDoesNothing) {
  fill_ghost_with(-1);
  const grid8<int8_t> ghost = game().board.ghost;
  const int presents = g.platform.presents;
  game().move_lock = screen::main_menu;  // taken by work that began on the main menu
  game().tahaj(true, 5, 6);
  EXPECT_EQ(game().board.ghost, ghost);
  EXPECT_EQ(score_line(game(), +1), score_text(+1, 1000));
  game().tahaj(false, 5, 6);
  EXPECT_EQ(game().board.stones, position(starting_rows)) << "no stone placed";
  EXPECT_EQ(game().side_to_move, +1);
  EXPECT_EQ(g.platform.presents, presents);
  EXPECT_EQ(game().move_lock, screen::main_menu) << "not this work's to free";
  game().move_lock = lock_free;
}

TEST_F(MovesTest, WorkNestedInTheSameScreensLockGoesOnAndLeavesItHeld) {
  game().move_lock = screen::match;  // an outer piece of work holds it
  game().tahaj(false, 5, 6);
  EXPECT_EQ(game().board.stones[5][6], +1);
  EXPECT_EQ(game().move_lock, screen::match);
  game().move_lock = lock_free;
}

// The demonstration behind the menus: moves without sound or score, a new game at the end.
class DemonstrationMovesTest : public PlayingTest {};

TEST_F(DemonstrationMovesTest, GhostAndCommitAreSilentAndKeepTheScores) {
  ASSERT_EQ(game().screen_state, screen::main_menu);
  game().computer_countdown = 0;
  game().board.stones = position(starting_rows);
  game().side_to_move = +1;
  game().side_score[+1] = 1200;
  game().side_score[-1] = 800;
  game().match_panel.lines[3].text = "old line";
  const std::size_t mark = player.cue_mark();

  game().tahaj(true, 5, 6);
  EXPECT_EQ(game().board.ghost[5][6], +1);
  EXPECT_EQ(game().board.ghost[5][5], +1);
  EXPECT_EQ(score_line(game(), +1), score_text(+1, 1200)) << "plain, never counted";

  game().match_panel.lines[3].text = "old line";
  game().tahaj(false, 5, 6);
  EXPECT_EQ(game().board.stones, after_move(position(starting_rows), {5, 6}, +1));
  EXPECT_EQ(game().side_to_move, -1);
  EXPECT_EQ(game().side_score[+1], 1200);
  EXPECT_EQ(game().side_score[-1], 800);
  EXPECT_EQ(score_line(game(), +1), "old line") << "a commit writes no line";
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{});
}

TEST_F(DemonstrationMovesTest, TheEndOfAGameSetsUpTheNextOne) {
  game().board.stones = position(last_stone);
  game().side_to_move = +1;
  game().tahaj(false, 3, 1);
  EXPECT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(game().board.stones, position(starting_rows));
  EXPECT_EQ(game().side_to_move, +1);
  EXPECT_NE(game().board.colour[+1], game().board.colour[-1]);
}

// A long one-sided match: the loser stops at 0 instead of wrapping to a score near 65535 that
// would win the match and the high-score row.
TEST_F(MovesTest, ALoserHeldAtZeroStaysTheLoserWhenTheResultIsRecorded) {
  constexpr std::array<std::string_view, 8> last_three = {"........", "........", "........",
                                                          "........", "........", "........",
                                                          "........", "xooo...."};
  set_position(last_three, +1);
  game().side_score[-1] = 5;
  player.walk_cursor_to({5, 1});
  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::match_over);
  EXPECT_EQ(game().side_score[+1], 1008);
  EXPECT_EQ(game().side_score[-1], 0);
  EXPECT_EQ(score_line(game(), -1), "       2: 0");

  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::name_entry);
  EXPECT_EQ(game().edit_entry.score, 1008) << "the winner's score goes into the table";
  EXPECT_EQ(game().edit_entry.styles[+1], game().player1_colour) << "in player 1's colour";
}

}  // namespace
}  // namespace veltoro::playing_test
