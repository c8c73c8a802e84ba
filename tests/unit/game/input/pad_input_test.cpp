// The gamepad on the game: in the menus each release acts as its keyboard key; in name entry up
// and down step letters, and the keyboard's Up (a hidden code there) is never what the pad sends.
#include <gtest/gtest.h>

#include "../scores/name_entry_keys.h"
#include "support/play_script.h"

namespace veltoro {
namespace {

using enum pad_button;

// A pad release through the platform's queue, as the window system delivers it.
void release(TestGame& g, pad_button button) {
  g.platform.queue_pad_release(button);
  g.platform.pump();
}

TEST(PadInput, InTheMenusEachReleaseActsAsItsKey) {
  struct run {
    const char* what;
    std::vector<pad_button> buttons;
    screen expected;
  };
  const run runs[] = {
      {"A starts a match from the hidden marker", {a}, screen::match},
      {"Start does too", {start}, screen::match},
      {"down, A: the options", {down, a}, screen::options},
      {"down twice, A: the high scores", {down, down, a}, screen::high_scores},
      {"down twice, up, A: the options", {down, down, up, a}, screen::options},
      {"down, A, B: back in the main menu", {down, a, b}, screen::main_menu},
  };
  for (const run& r : runs) {
    TestGame g(3);
    g.start();
    for (pad_button button : r.buttons)
      release(g, button);
    EXPECT_EQ(g.game.screen_state, r.expected) << r.what;
  }
}

TEST(PadInput, BackAndBInTheMainMenuEndTheProgramAsEscDoes) {
  for (pad_button button : {b, back}) {
    TestGame g(3);
    g.start();
    release(g, button);
    EXPECT_TRUE(g.platform.ended) << static_cast<int>(button);
  }
}

TEST(PadInput, NothingHappensBeforeTheGameHasStarted) {
  TestGame g(3);
  release(g, a);
  EXPECT_NE(g.game.screen_state, screen::match);
}

class PadNameEntry : public testing::Test {
 protected:
  PadNameEntry() : g(9) {
    g.start();
    name_test::win_match(g, false);  // rank 1 of table 4
  }
  void press(std::initializer_list<pad_button> buttons) {
    for (pad_button button : buttons)
      release(g, button);
  }
  std::string name() const {
    return std::string(g.game.edit_entry.names[g.game.edit_field].view());
  }
  TestGame g;
};

TEST_F(PadNameEntry, StepsLettersMovesOnAndFinishesWithStart) {
  ASSERT_EQ(g.game.screen_state, screen::name_entry);
  const uint8_t style = g.game.edit_entry.styles[g.game.edit_field];
  press({up, up, a, down, a});
  EXPECT_EQ(name(), "B" + std::string("\x9E") + "A|");  // B, then A stepped down to ž, then A
  press({b, left, up});                                 // delete the A; step the B on to C
  EXPECT_EQ(name(), "C|\x9E");
  EXPECT_EQ(g.game.edit_entry.styles[g.game.edit_field], style) << "no decoration toggled";
  const tscore_row& row = g.game.tables.at(g.game.shown_table, g.game.edit_row);
  EXPECT_EQ(row.names[+1].view(), "C|\x9E") << "each step writes the row, as a key does";
  press({back});  // Esc does nothing here
  EXPECT_EQ(g.game.screen_state, screen::name_entry);
  press({start});
  EXPECT_EQ(g.game.screen_state, screen::high_scores);
  EXPECT_EQ(g.game.tables.at(4, 1).names[+1].view(), "C\x9E");
}

TEST_F(PadNameEntry, AccentedLettersComeThroughTheDeadKey) {
  // Down from A wraps to the list's end: the small accented letters, ž last, then ý, ů, ú ...
  press({down, down});
  EXPECT_EQ(name(), "\xFD|");  // ý
  press({a, down, down, down, down});
  EXPECT_EQ(name(), "\xFD\xFA|");  // ý ú
  EXPECT_EQ(g.game.code_state, 0);
}

}  // namespace
}  // namespace veltoro
