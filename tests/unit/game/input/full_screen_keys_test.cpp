// F11 (and Enter with Alt) switch full screen in the window layer; F11 is no key of the game: its
// release does nothing on any screen, whatever modifiers are held.
#include <gtest/gtest.h>

#include "support/play_script.h"

namespace veltoro::playing_test {
namespace {

constexpr uint16_t f11 = 122;

// +1 on (3,1) turns the last stone of -1: neither side can move any more.
constexpr std::array<std::string_view, 8> last_stone = {
    "........", "........", "........", "........", "........", "........", "........", "xo......"};

class FullScreenKeysTest : public PlayingTest {
 protected:
  void SetUp() override { game().computer_countdown = 1'000'000; }

  // Releases F11 alone and with each modifier; nothing may be drawn, sounded or changed.
  void expect_f11_does_nothing(const char* screen_name) {
    SCOPED_TRACE(screen_name);
    const screen state = game().screen_state;
    const int presents = g.platform.presents;
    const std::size_t mark = player.cue_mark();
    const tscore_row entry = game().edit_entry;
    const auto stones = game().board.stones;
    for (const uint8_t modifiers : {uint8_t{0}, mod_shift, mod_ctrl, mod_alt})
      player.key(f11, modifiers);
    EXPECT_EQ(game().screen_state, state);
    EXPECT_EQ(g.platform.presents, presents);
    EXPECT_TRUE(player.cues_since(mark).empty());
    EXPECT_EQ(game().edit_entry, entry);
    EXPECT_EQ(game().board.stones, stones);
    EXPECT_FALSE(g.platform.ended);
  }
};

TEST_F(FullScreenKeysTest, F11DoesNothingOnAnyScreen) {
  expect_f11_does_nothing("main menu");
  player.keys({vk::down, vk::enter});
  ASSERT_EQ(game().screen_state, screen::options);
  expect_f11_does_nothing("options");
  player.keys({vk::escape, vk::down, vk::down, vk::enter});
  ASSERT_EQ(game().screen_state, screen::high_scores);
  expect_f11_does_nothing("high scores");
  player.key(vk::escape);

  start_match(0, 0);
  expect_f11_does_nothing("match");
  set_position(last_stone, +1);
  game().side_score[+1] = 60000;
  player.walk_cursor_to({3, 1});
  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::match_over);
  expect_f11_does_nothing("match over");
  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::name_entry);
  expect_f11_does_nothing("name entry");
}

}  // namespace
}  // namespace veltoro::playing_test
