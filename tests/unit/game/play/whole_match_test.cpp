// Two people play whole matches to their end, once with the mouse and once with the keyboard;
// every move is checked against the rules and the score rule.
#include <gtest/gtest.h>

#include <ostream>

#include "support/play_script.h"

namespace veltoro::playing_test {
namespace {

// How a person makes one move.
enum class Hand { mouse, keyboard };

// The hand as test listings show it.
void PrintTo(Hand hand, std::ostream* out) {
  *out << (hand == Hand::mouse ? "mouse" : "keyboard");
}

class WholeMatchTest : public PlayingTest, public ::testing::WithParamInterface<Hand> {
 protected:
  // Plays the match to its end, choosing among the legal moves by a fixed rule that mixes large
  // and small captures; returns the number of moves.
  int play_to_the_end() {
    int moves = 0;
    while (game().screen_state == screen::match && moves < 64) {
      const side_t s = game().side_to_move;
      std::vector<cell> choices = legal_moves(game().board.stones, s);
      if (choices.empty()) {
        ADD_FAILURE() << "side " << int(s) << " to move without a move";
        break;
      }
      std::stable_sort(choices.begin(), choices.end(), [&](cell a, cell b) {
        return turned_by(game().board.stones, a.col, a.row, s).size() >
               turned_by(game().board.stones, b.col, b.row, s).size();
      });
      const cell m = choices[static_cast<std::size_t>(moves * 7) % choices.size()];
      const Before before = before_move(game());
      const std::size_t mark = player.cue_mark();
      if (GetParam() == Hand::mouse) {
        player.click_cell(m);
        EXPECT_EQ(player.cues_since(mark), (std::vector<uint8_t>{2, 3})) << "ghost, then stone";
      } else {
        player.walk_cursor_to(m);
        player.key(vk::enter);
        const std::vector<uint8_t> cues = player.cues_since(mark);
        EXPECT_EQ(std::count(cues.begin(), cues.end(), 3), 1) << "move " << moves;
        EXPECT_TRUE(!cues.empty() && cues.back() == 3) << "the stone comes last";
      }
      expect_match_move(before, game(), m);
      if (::testing::Test::HasFailure())
        return moves;
      ++moves;
    }
    return moves;
  }
};

TEST_P(WholeMatchTest, TwoPeoplePlayAMatchToItsEnd) {
  start_match(0, 0);
  const int moves = play_to_the_end();
  EXPECT_EQ(game().screen_state, screen::match_over);
  EXPECT_EQ(moves, stone_count(game().board.stones) - 4);
  EXPECT_TRUE(legal_moves(game().board.stones, +1).empty());
  EXPECT_TRUE(legal_moves(game().board.stones, -1).empty());

  // Leaving the finished match goes on to recording the result, by either hand.
  if (GetParam() == Hand::mouse) {
    const auto [x, y] = line_point(game().match_panel, 6);
    player.click(x, y);
  } else {
    player.key(vk::escape);
  }
  EXPECT_NE(game().screen_state, screen::match_over);
}

INSTANTIATE_TEST_SUITE_P(ByHand, WholeMatchTest, ::testing::Values(Hand::mouse, Hand::keyboard),
                         [](const auto& info) {
                           return info.param == Hand::mouse ? "Mouse" : "Keyboard";
                         });

}  // namespace
}  // namespace veltoro::playing_test
