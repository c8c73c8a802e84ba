// The keyboard: the marker and Enter in the menus, Left and Right through the settings and
// tables, the board cursor with its ghost, Enter making the move, Esc everywhere it applies.
#include <gtest/gtest.h>

#include "support/play_script.h"

namespace veltoro::playing_test {
namespace {

// +1 on (3,1) turns the last stone of -1: neither side can move any more.
constexpr std::array<std::string_view, 8> last_stone = {
    "........", "........", "........", "........", "........", "........", "........", "xo......"};

class KeyboardTest : public PlayingTest {
 protected:
  // The demonstration behind the menus only counts down, so no move of its own draws a frame
  // between the keys.
  void SetUp() override { game().computer_countdown = 1'000'000; }

  void go_to(std::initializer_list<uint16_t> keys, screen state) {
    player.keys(keys);
    ASSERT_EQ(game().screen_state, state);
  }
  void go_to_options() { go_to({vk::down, vk::enter}, screen::options); }
  void go_to_high_scores() { go_to({vk::down, vk::down, vk::enter}, screen::high_scores); }
};

TEST_F(KeyboardTest, EnterAtOnceStartsAMatchFromTheHiddenMarker) {
  ASSERT_FALSE(game().main_menu.marker_shown);
  const std::size_t mark = player.cue_mark();
  player.key(vk::enter);
  EXPECT_EQ(game().screen_state, screen::match);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{5, 4}));
  EXPECT_TRUE(g.platform.sounds[mark].waited);
}

TEST_F(KeyboardTest, EscInTheMainMenuEndsTheProgramWithoutACue) {
  const std::size_t mark = player.cue_mark();
  player.key(vk::escape);
  EXPECT_TRUE(g.platform.ended);
  EXPECT_TRUE(player.cues_since(mark).empty());
}

TEST_F(KeyboardTest, TheMarkerStopsAtTheMenusEndsAndShowsOnTheFirstStep) {
  tokno& menu = game().main_menu;
  const int presents = g.platform.presents;
  const std::size_t mark = player.cue_mark();
  player.key(vk::up);
  EXPECT_EQ(menu.marker_line, 0);
  EXPECT_TRUE(menu.marker_shown) << "Up at the top shows the marker";
  player.keys({vk::down, vk::down, vk::down, vk::down});
  EXPECT_EQ(menu.marker_line, 3);
  EXPECT_EQ(g.platform.presents, presents + 5);
  player.key('Q', mod_shift);  // a letter acts the same with Shift
  EXPECT_EQ(menu.marker_line, 2);
  player.key('A');
  EXPECT_EQ(menu.marker_line, 3);
  EXPECT_TRUE(player.cues_since(mark).empty()) << "the marker moves silently";
  player.keys({vk::left, vk::right, 'Z', vk::home});
  EXPECT_EQ(menu.marker_line, 3);
  EXPECT_TRUE(player.cues_since(mark).empty());
  EXPECT_EQ(g.platform.presents, presents + 7) << "Left, Right and other keys do nothing here";

  player.key(vk::space);  // confirms "  Quit to OS"
  EXPECT_TRUE(g.platform.ended);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{5});
}

TEST_F(KeyboardTest, ConfirmChoosesTheMarkedLineOfTheMainMenu) {
  const std::pair<int, screen> cases[] = {
      {1, screen::options}, {2, screen::high_scores}, {0, screen::match}};
  for (const auto& [line, state] : cases) {
    SCOPED_TRACE(line);
    for (int i = 0; i < line; ++i)
      player.key(vk::down);
    player.key(vk::enter);
    EXPECT_EQ(game().screen_state, state);
    player.key(vk::escape);
    ASSERT_EQ(game().screen_state, screen::main_menu) << "Esc returns";
  }
}

TEST_F(KeyboardTest, TheHighScoreViewStepsTablesOnTheNameLineOnly) {
  go_to_high_scores();
  tokno& menu = game().scores_menu;
  game().shown_table = 0;
  std::size_t mark = player.cue_mark();
  player.key(vk::left);
  EXPECT_EQ(game().shown_table, 4) << "Left from the first table shows the last";
  EXPECT_TRUE(menu.marker_shown);
  player.key(vk::right);
  EXPECT_EQ(game().shown_table, 0);
  player.key(vk::enter);
  EXPECT_EQ(game().shown_table, 1);
  player.key('O');
  EXPECT_EQ(game().shown_table, 0);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{5, 5, 5, 5}));

  player.keys({vk::down, vk::down, vk::down});
  EXPECT_EQ(menu.marker_line, 1) << "no further than To menU";
  mark = player.cue_mark();
  player.keys({vk::left, vk::right, 'P'});
  EXPECT_EQ(game().shown_table, 0);
  EXPECT_TRUE(player.cues_since(mark).empty());
  player.key(vk::up);
  EXPECT_EQ(menu.marker_line, 0);
  player.keys({vk::down, vk::enter});
  EXPECT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{5, 4}));

  go_to_high_scores();
  mark = player.cue_mark();
  player.key(vk::escape);
  EXPECT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{4});
}

struct OptionKeyCase {
  const char* name;
  int marker;
  uint16_t key;
  uint8_t kind1, colour1, kind2, colour2;      // before
  uint8_t ekind1, ecolour1, ekind2, ecolour2;  // after
};

TEST_F(KeyboardTest, LeftAndRightStepTheOptionsBothWays) {
  const OptionKeyCase cases[] = {
      {"colour Left from 0 skips 7 to 6", 2, vk::left, 0, 0, 2, 7, 0, 6, 2, 7},
      {"colour Right from 6 skips 7 to 0", 2, vk::right, 0, 6, 2, 7, 0, 0, 2, 7},
      {"colour Confirm from 7 skips 0 to 1", 2, vk::enter, 0, 7, 2, 0, 0, 1, 2, 0},
      {"kind Left from 0 wraps to 4", 1, vk::left, 0, 1, 2, 6, 4, 1, 2, 6},
      {"kind Right from 4 wraps to 0", 1, 'P', 4, 1, 2, 6, 0, 1, 2, 6},
      {"player 2's kind Left", 3, 'O', 0, 1, 2, 6, 0, 1, 1, 6},
      {"player 2's colour Left skips player 1's", 4, vk::left, 0, 5, 2, 6, 0, 5, 2, 4},
      {"player 2's colour Space from 7 wraps", 4, vk::space, 0, 5, 2, 7, 0, 5, 2, 0},
  };
  go_to_options();
  for (const OptionKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    game().options_menu.marker_line = c.marker;
    game().player1_kind = c.kind1;
    game().player1_colour = c.colour1;
    game().player2_kind = c.kind2;
    game().player2_colour = c.colour2;
    const std::size_t mark = player.cue_mark();
    const int presents = g.platform.presents;
    player.key(c.key);
    EXPECT_EQ(game().player1_kind, c.ekind1);
    EXPECT_EQ(game().player1_colour, c.ecolour1);
    EXPECT_EQ(game().player2_kind, c.ekind2);
    EXPECT_EQ(game().player2_colour, c.ecolour2);
    EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{5});
    EXPECT_EQ(g.platform.presents, presents + 1);
    EXPECT_EQ(game().screen_state, screen::options);
  }
}

TEST_F(KeyboardTest, TheOptionsToMenuLineIgnoresLeftAndRightAndConfirmReturns) {
  go_to_options();
  tokno& menu = game().options_menu;
  const uint8_t kind1 = game().player1_kind;
  std::size_t mark = player.cue_mark();
  player.keys({vk::left, vk::right});
  EXPECT_TRUE(player.cues_since(mark).empty());
  EXPECT_EQ(game().player1_kind, kind1);
  EXPECT_FALSE(menu.marker_shown) << "Left and Right leave the marker as it is";

  player.keys({vk::down, vk::down, vk::down, vk::down, vk::down, vk::down});
  EXPECT_EQ(menu.marker_line, 4);
  player.keys({vk::up, vk::up, vk::up, vk::up});
  EXPECT_EQ(menu.marker_line, 0);
  mark = player.cue_mark();
  player.key(vk::enter);
  EXPECT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{5, 4}));

  go_to_options();
  player.key(vk::escape);
  EXPECT_EQ(game().screen_state, screen::main_menu);
}

TEST_F(KeyboardTest, TheBoardCursorShowsOnTheFirstArrowAndEnterMakesTheMove) {
  start_match(0, 0);
  tdoska& b = game().board;
  std::size_t mark = player.cue_mark();
  player.key(vk::enter);
  EXPECT_EQ(b.stones, position(starting_rows)) << "the hidden cursor makes no move";
  EXPECT_FALSE(b.cursor_shown);

  player.key(vk::left);
  EXPECT_EQ((cell{b.cursor_col, b.cursor_row}), (cell{3, 4}));
  EXPECT_TRUE(b.cursor_shown);
  EXPECT_EQ(b.ghost[3][4], +1);
  EXPECT_EQ(b.ghost[4][4], +1);
  EXPECT_EQ(score_line(game(), +1), score_text(+1, 1000, 1));
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{2});

  Before before = before_move(game());
  player.key(vk::enter);
  expect_match_move(before, game(), {3, 4});
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{2, 3}));

  // The cursor stays for the next player; Enter on the occupied cell does nothing.
  player.key(vk::enter);
  EXPECT_EQ(game().side_to_move, -1);
  EXPECT_EQ(stone_count(b.stones), 5);
  player.key(vk::up);  // (3,5): -1 turns (4,5)
  before = before_move(game());
  player.key(vk::space);
  expect_match_move(before, game(), {3, 5});
}

struct CursorCase {
  uint16_t key;
  uint8_t modifiers;
  int dcol, drow;
};

TEST_F(KeyboardTest, EachDirectionGroupMovesTheCursorAndStopsAtTheEdge) {
  start_match(0, 0);
  tdoska& b = game().board;
  const CursorCase cases[] = {
      {vk::up, 0, 0, 1},    {'Q', 0, 0, 1},  {'Q', mod_shift, 0, 1},
      {vk::down, 0, 0, -1}, {'A', 0, 0, -1}, {'A', mod_shift, 0, -1},
      {vk::left, 0, -1, 0}, {'O', 0, -1, 0}, {'O', mod_shift, -1, 0},
      {vk::right, 0, 1, 0}, {'P', 0, 1, 0},  {'P', mod_shift, 1, 0},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.key);
    b.cursor_col = 4;
    b.cursor_row = 4;
    player.key(c.key, c.modifiers);
    EXPECT_EQ(b.cursor_col, 4 + c.dcol);
    EXPECT_EQ(b.cursor_row, 4 + c.drow);
    // At the edge the cursor stays, and the ghost there is shown again.
    b.cursor_col = c.dcol > 0 ? 8 : c.dcol < 0 ? 1 : 4;
    b.cursor_row = c.drow > 0 ? 8 : c.drow < 0 ? 1 : 4;
    const cell edge{b.cursor_col, b.cursor_row};
    const int presents = g.platform.presents;
    player.key(c.key, c.modifiers);
    EXPECT_EQ((cell{b.cursor_col, b.cursor_row}), edge);
    EXPECT_EQ(g.platform.presents, presents + 1);
  }
  b.cursor_col = 4;
  b.cursor_row = 4;
  const int presents = g.platform.presents;
  player.keys({'Z', vk::home, vk::back, '1'});
  EXPECT_EQ((cell{b.cursor_col, b.cursor_row}), (cell{4, 4}));
  EXPECT_EQ(g.platform.presents, presents);
}

TEST_F(KeyboardTest, WhileTheComputerIsToMoveOnlyEscCounts) {
  start_match(1, 1);
  game().computer_countdown = 1'000'000;  // the computer thinks for a long while
  tdoska& b = game().board;
  const cell cursor{b.cursor_col, b.cursor_row};
  const bool shown = b.cursor_shown;
  const int presents = g.platform.presents;
  const std::size_t mark = player.cue_mark();
  player.keys({vk::left, vk::up, vk::enter, vk::space, 'P'});
  EXPECT_EQ((cell{b.cursor_col, b.cursor_row}), cursor);
  EXPECT_EQ(b.cursor_shown, shown);
  EXPECT_EQ(g.platform.presents, presents);
  EXPECT_TRUE(player.cues_since(mark).empty());
  player.key(vk::escape);
  EXPECT_EQ(game().screen_state, screen::main_menu);
}

TEST_F(KeyboardTest, AfterTheEndConfirmAndEscGoOnToRecordingTheResultAndArrowsDoNothing) {
  for (const uint16_t key : {vk::enter, vk::space, vk::escape}) {
    SCOPED_TRACE(key);
    start_match(0, 1);
    set_position(last_stone, +1);
    game().side_score[+1] = 0;  // the computer wins: nothing to record
    player.walk_cursor_to({3, 1});
    player.key(vk::enter);
    ASSERT_EQ(game().screen_state, screen::match_over);
    const std::size_t mark = player.cue_mark();
    player.keys({vk::left, vk::up, 'Q', vk::home});
    EXPECT_EQ(game().screen_state, screen::match_over);
    EXPECT_TRUE(player.cues_since(mark).empty());
    player.key(key);
    EXPECT_EQ(game().screen_state, screen::main_menu);
    EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{4}) << "no cue of its own";
  }
}

TEST_F(KeyboardTest, NameEntryTakesTheKeysOfItsScreen) {
  start_match(0, 0);
  set_position(last_stone, +1);
  game().side_score[+1] = 60000;
  player.walk_cursor_to({3, 1});
  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::match_over);
  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::name_entry);
  const tscore_row before = game().edit_entry;
  player.key('B', mod_shift);
  EXPECT_NE(game().edit_entry, before);
}

TEST(KeyboardGuardTest, KeysBeforeTheFirstTickDoNothing) {
  TestGame g;
  Player player(g);
  player.keys({vk::down, vk::enter, vk::escape});
  EXPECT_FALSE(g.platform.ended);
  EXPECT_FALSE(g.game.main_menu.marker_shown);
  EXPECT_TRUE(g.platform.sounds.empty());
  EXPECT_EQ(g.platform.presents, 0);
  EXPECT_EQ(g.game.screen_state, screen::main_menu);
  EXPECT_EQ(g.game.move_lock, lock_free);
}

}  // namespace
}  // namespace veltoro::playing_test
