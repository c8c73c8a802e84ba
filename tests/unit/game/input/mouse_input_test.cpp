// The mouse: hover colours and cue 1, choosing lines by press and release, the settings, leaving
// a match, and the board's ghost and moves under the pointer.
#include <gtest/gtest.h>

#include "support/play_script.h"

namespace veltoro::playing_test {
namespace {

// +1 on (3,1) turns the last stone of -1: neither side can move any more.
constexpr std::array<std::string_view, 8> last_stone = {
    "........", "........", "........", "........", "........", "........", "........", "xo......"};

class MouseTest : public PlayingTest {
 protected:
  // The demonstration behind the menus only counts down, so no move of its own draws a frame
  // between the events.
  void SetUp() override { game().computer_countdown = 1'000'000; }

  void click_line(const tokno& window, int line, MouseButton button = MouseButton::left) {
    const auto [x, y] = line_point(window, line);
    player.click(x, y, button);
  }
  void move_to_line(const tokno& window, int line) {
    const auto [x, y] = line_point(window, line);
    player.move(x, y);
  }
  std::vector<uint32_t> colours(const tokno& window) {
    std::vector<uint32_t> out;
    for (const ttext& line : window.lines)
      out.push_back(line.colour);
    return out;
  }
  // Options with the marker on line; the pointer rests where it was.
  void go_to_options() {
    player.keys({vk::down, vk::enter});
    ASSERT_EQ(game().screen_state, screen::options);
  }
  void go_to_high_scores() {
    player.keys({vk::down, vk::down, vk::enter});
    ASSERT_EQ(game().screen_state, screen::high_scores);
  }
  // The waited-for cue 5 was played (and nothing else) since mark.
  void expect_chosen_since(std::size_t mark) {
    ASSERT_EQ(player.cues_since(mark), std::vector<uint8_t>{5});
    EXPECT_TRUE(g.platform.sounds.back().waited);
  }
};

TEST_F(MouseTest, HoverHighlightsTheLineUnderThePointerWithOneCue) {
  const tokno& menu = game().main_menu;
  player.move(5, 5);
  const std::size_t mark = player.cue_mark();
  const int presents = g.platform.presents;

  move_to_line(menu, 0);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{1});
  EXPECT_EQ(colours(menu), (std::vector<uint32_t>{colour_red, 0, 0, 0}));
  EXPECT_EQ(g.platform.presents, presents + 1);

  const auto [x, y] = line_point(menu, 0);
  player.move(x + 30, y + 5);  // within the same line
  EXPECT_EQ(player.cues_since(mark).size(), 1u);
  EXPECT_EQ(g.platform.presents, presents + 1);

  move_to_line(menu, 2);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{1, 1}));
  EXPECT_EQ(colours(menu), (std::vector<uint32_t>{0, 0, colour_red, 0}));

  player.move(menu.x + 150, menu.y + 10);  // in the frame above the first line
  EXPECT_EQ(player.cues_since(mark).size(), 2u) << "off the lines: no cue";
  EXPECT_EQ(colours(menu), (std::vector<uint32_t>{0, 0, 0, 0}));
  EXPECT_EQ(game().main_menu.hover, -1);
  EXPECT_EQ(g.platform.presents, presents + 3);
}

// A transition that forgets the line under the pointer puts out its light too.
TEST_F(MouseTest, AWindowBroughtBackShowsNoLineLitThatIsNotUnderThePointer) {
  const tokno& menu = game().main_menu;
  click_line(menu, 2);  // "High scoreS", lit while the pointer is on it
  ASSERT_EQ(game().screen_state, screen::high_scores);
  click_line(game().scores_menu, 1);  // "To menU"
  ASSERT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(menu.hover, -1);
  EXPECT_EQ(colours(menu), (std::vector<uint32_t>{0, 0, 0, 0}));
  g.run_for(100);
  int red = 0;
  for (int y = menu.y; y < menu.y + 200 && y < g.platform.shown.height; ++y)
    for (int x = menu.x; x < g.platform.shown.width; ++x)
      red += g.platform.shown.row(y)[x] == 0xFF0000;
  EXPECT_EQ(red, 0) << "no red text in the main menu as shown";

  // The next click chooses the line under the pointer, which is the one that lights up then.
  move_to_line(menu, 0);
  EXPECT_EQ(colours(menu), (std::vector<uint32_t>{colour_red, 0, 0, 0}));
}

struct MainLineCase {
  int line;
  screen shown;
};

TEST_F(MouseTest, TheMainMenuLinesLeadToTheirScreensAndQuit) {
  const MainLineCase cases[] = {{0, screen::match}, {1, screen::options}, {2, screen::high_scores}};
  for (const MainLineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t mark = player.cue_mark();
    click_line(game().main_menu, c.line);
    EXPECT_EQ(game().screen_state, c.shown);
    const std::vector<uint8_t> cues = player.cues_since(mark);
    EXPECT_EQ(cues, (std::vector<uint8_t>{1, 5, 4})) << "hover, choose, glide";
    player.key(vk::escape);
    ASSERT_EQ(game().screen_state, screen::main_menu);
  }
  click_line(game().main_menu, 3);
  EXPECT_TRUE(g.platform.ended) << "  Quit to OS";
}

TEST_F(MouseTest, AReleaseOnAnotherLineChoosesNothingAndDraggingBackChoosesThePressedLine) {
  go_to_options();
  const tokno& menu = game().options_menu;
  move_to_line(menu, 1);
  std::size_t mark = player.cue_mark();
  auto [x1, y1] = line_point(menu, 1);
  auto [x2, y2] = line_point(menu, 2);

  player.press(x1, y1);
  player.move(x2, y2);
  player.release(x2, y2);
  EXPECT_EQ(game().player1_kind, 0);
  EXPECT_EQ(game().player1_colour, 1);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{1}) << "only the hover of line 2";

  player.move(x1, y1);
  mark = player.cue_mark();
  player.press(x1, y1);
  player.move(x2, y2);
  player.move(x1, y1);
  player.release(x1, y1);
  EXPECT_EQ(game().player1_kind, 1);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{1, 1, 5}));
  EXPECT_TRUE(g.platform.sounds.back().waited);
}

TEST_F(MouseTest, AClickUnderAPointerTheWindowGlidedUnderChoosesWithoutTheCue) {
  // The pointer rests where the options menu's second line will stop.
  tokno options_at_rest = game().options_menu;
  options_at_rest.x = 320;
  options_at_rest.y = 155;
  const auto [x, y] = line_point(options_at_rest, 1);
  player.move(x, y);
  go_to_options();
  ASSERT_EQ(game().options_menu.hover, -1);
  const std::size_t mark = player.cue_mark();
  player.press(x, y);
  player.release(x, y);
  EXPECT_EQ(game().player1_kind, 1);
  EXPECT_TRUE(player.cues_since(mark).empty());
}

TEST_F(MouseTest, ARightClickActsLikeALeftClickOnTheLineLastPressed) {
  go_to_options();
  const tokno& menu = game().options_menu;
  click_line(menu, 1);
  ASSERT_EQ(game().player1_kind, 1);

  std::size_t mark = player.cue_mark();
  const auto [x, y] = line_point(menu, 1);
  player.press(x, y, MouseButton::right);
  player.release(x, y, MouseButton::right);
  EXPECT_EQ(game().player1_kind, 2);
  expect_chosen_since(mark);

  // On another line the right press records nothing, so the release does not match.
  move_to_line(menu, 3);
  mark = player.cue_mark();
  const auto [x3, y3] = line_point(menu, 3);
  player.press(x3, y3, MouseButton::right);
  player.release(x3, y3, MouseButton::right);
  EXPECT_EQ(game().player2_kind, 2);
  EXPECT_TRUE(player.cues_since(mark).empty());
}

struct OptionCase {
  const char* name;
  int line;
  uint8_t kind1, colour1, kind2, colour2;      // before
  uint8_t ekind1, ecolour1, ekind2, ecolour2;  // after
};

TEST_F(MouseTest, ChoosingAnOptionLineStepsItsSetting) {
  const OptionCase cases[] = {
      {"colour 6 steps over 7 to 0", 2, 0, 6, 2, 7, 0, 0, 2, 7},
      {"colour 7 steps over 0 to 1", 2, 0, 7, 2, 0, 0, 1, 2, 0},
      {"colour 3 steps to 4", 2, 0, 3, 2, 6, 0, 4, 2, 6},
      {"player 2's colour skips player 1's", 4, 0, 2, 2, 1, 0, 2, 2, 3},
      {"player 2's colour 7 wraps to 0", 4, 0, 2, 2, 7, 0, 2, 2, 0},
      {"kind 4 wraps to 0", 1, 4, 1, 2, 6, 0, 1, 2, 6},
      {"player 2's kind steps up", 3, 0, 1, 3, 6, 0, 1, 4, 6},
  };
  go_to_options();
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    game().player1_kind = c.kind1;
    game().player1_colour = c.colour1;
    game().player2_kind = c.kind2;
    game().player2_colour = c.colour2;
    const int presents = g.platform.presents;
    click_line(game().options_menu, c.line);
    EXPECT_EQ(game().player1_kind, c.ekind1);
    EXPECT_EQ(game().player1_colour, c.ecolour1);
    EXPECT_EQ(game().player2_kind, c.ekind2);
    EXPECT_EQ(game().player2_colour, c.ecolour2);
    EXPECT_GT(g.platform.presents, presents) << "the new value shows";
  }
  click_line(game().options_menu, 0);
  EXPECT_EQ(game().screen_state, screen::main_menu) << "  To menU";
}

TEST_F(MouseTest, TheTableLineCyclesThroughTheFiveTables) {
  go_to_high_scores();
  const uint8_t first = game().shown_table;
  for (int i = 1; i <= 5; ++i) {
    click_line(game().scores_menu, 0);
    EXPECT_EQ(game().shown_table, (first + i) % 5);
  }
  EXPECT_EQ(game().shown_table, first);
  click_line(game().scores_menu, 1);
  EXPECT_EQ(game().screen_state, screen::main_menu) << "To menU";
}

TEST_F(MouseTest, ThePointerOverALegalCellShowsTheMoveAndLeavingTheBoardClearsIt) {
  start_match(0, 0);
  std::size_t mark = player.cue_mark();
  player.point_at({5, 6});
  EXPECT_EQ(game().board.hover, 5 + 8 * 6);
  EXPECT_EQ(game().board.ghost[5][6], +1);
  EXPECT_EQ(game().board.ghost[5][5], +1);
  EXPECT_EQ(score_line(game(), +1), score_text(+1, 1000, 1));
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{2});

  const int presents = g.platform.presents;
  const auto [x, y] = cell_centre(game().board, {5, 6});
  player.move(x + 3, y - 2);  // the same cell
  EXPECT_EQ(player.cues_since(mark).size(), 1u);
  EXPECT_EQ(g.platform.presents, presents);

  player.move(630, 470);  // below the board
  EXPECT_EQ(game().board.hover, -1);
  EXPECT_TRUE(ghost_empty(game().board));
  EXPECT_EQ(score_line(game(), +1), score_text(+1, 1000));
  EXPECT_EQ(g.platform.presents, presents + 1);
  EXPECT_EQ(player.cues_since(mark).size(), 1u);
}

TEST_F(MouseTest, AMoveIsMadeOnlyByAReleaseOnTheLegalCellPressed) {
  start_match(0, 0);
  const auto [x1, y1] = cell_centre(game().board, {5, 6});
  const auto [x2, y2] = cell_centre(game().board, {6, 5});
  player.move(x1, y1);
  player.press(x1, y1);
  player.move(x2, y2);
  player.release(x2, y2);
  EXPECT_EQ(game().board.stones, position(starting_rows))
      << "pressed on one cell, released on another";

  player.click_cell({1, 1});
  EXPECT_EQ(game().board.stones, position(starting_rows)) << "a cell that turns nothing";
  player.click_cell({4, 4});
  EXPECT_EQ(game().board.stones, position(starting_rows)) << "an occupied cell";

  const Before before = before_move(game());
  player.click_cell({6, 5});
  expect_match_move(before, game(), {6, 5});
  // The board still remembers the cell pressed, occupied now: a release there commits nothing.
  const grid8<int8_t> after = game().board.stones;
  const auto [x3, y3] = cell_centre(game().board, {6, 5});
  player.release(x3, y3);
  EXPECT_EQ(game().board.stones, after);
}

TEST_F(MouseTest, ThePanelsScoreLinesAnswerThePointerWithoutCueOrColour) {
  start_match(0, 0);
  const tokno& panel = game().match_panel;
  std::size_t mark = player.cue_mark();
  for (const int line : {3, 4, 1}) {
    SCOPED_TRACE(line);
    const int presents = g.platform.presents;
    move_to_line(panel, line);
    EXPECT_EQ(g.platform.presents, presents + 1) << "every move over such a line redraws";
    EXPECT_EQ(panel.hover, -1);
    EXPECT_EQ(panel.lines[3].colour, colour_green) << "the side to move's line as drawn";
    EXPECT_EQ(panel.lines[4].colour, colour_black);
  }
  EXPECT_TRUE(player.cues_since(mark).empty());

  move_to_line(panel, 6);
  EXPECT_EQ(panel.hover, 6);
  EXPECT_EQ(panel.lines[6].colour, colour_red);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{1});
  const int presents = g.platform.presents;
  const auto [x, y] = line_point(panel, 6);
  player.move(x + 10, y);
  EXPECT_EQ(g.platform.presents, presents) << "still on Leave gamE";
}

TEST_F(MouseTest, LeaveGameDropsTheMatchEvenWhileTheComputerIsToMove) {
  start_match(1, 1);
  ASSERT_NE(game().side_kind[game().side_to_move], 0);
  game().computer_countdown = 1'000'000;  // the computer thinks for a long while
  const std::size_t mark = player.cue_mark();
  click_line(game().match_panel, 6);
  EXPECT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{1, 5, 4}));
}

TEST_F(MouseTest, LeaveGameAfterTheEndGoesOnToRecordingTheResult) {
  start_match(0, 0);
  set_position(last_stone, +1);
  game().side_score[+1] = 60000;  // a winner for any table
  player.click_cell({3, 1});
  ASSERT_EQ(game().screen_state, screen::match_over);
  const std::size_t mark = player.cue_mark();
  click_line(game().match_panel, 6);
  EXPECT_EQ(game().screen_state, screen::name_entry);
  EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{1, 5, 4}));

  // Name entry belongs to the keyboard: the mouse does nothing there.
  const int presents = g.platform.presents;
  const std::size_t mark2 = player.cue_mark();
  click_line(game().scores_menu, 1);
  EXPECT_EQ(game().screen_state, screen::name_entry);
  EXPECT_EQ(g.platform.presents, presents);
  EXPECT_TRUE(player.cues_since(mark2).empty());
}

// Before the start timer's first tick the mouse does nothing.
TEST(MouseGuardTest, TheMouseBeforeTheFirstTickDoesNothing) {
  TestGame g;
  Player player(g);
  const tokno before = g.game.main_menu;
  player.click(470, 226);
  player.click(20, 20, MouseButton::right);
  EXPECT_EQ(g.game.main_menu.hover, before.hover);
  EXPECT_EQ(g.game.main_menu.pressed, before.pressed);
  EXPECT_TRUE(g.platform.sounds.empty());
  EXPECT_EQ(g.platform.presents, 0);
  EXPECT_EQ(g.game.screen_state, screen::main_menu);
  EXPECT_EQ(g.game.move_lock, lock_free);
}

}  // namespace
}  // namespace veltoro::playing_test
