// The computer's turn: the search and ghost on one tick, the move nine ticks later, passes and
// the end of a game at a first-phase tick, the demonstration match behind the menus.
#include <gtest/gtest.h>

#include "support/play_script.h"

namespace veltoro::playing_test {
namespace {

// -1 has one stone, shut in under +1's corner stone: it cannot move, while +1 can on (8,6).
constexpr std::array<std::string_view, 8> minus_shut_in = {
    ".......x", ".......o", "........", "........", "........", "........", "........", "xxx....."};

// Only stones of +1: nobody can move.
constexpr std::array<std::string_view, 8> nobody_moves = {
    "........", "........", "........", "...xx...", "...xx...", "........", "........", "........"};

class ComputerTurnTest : public PlayingTest {
 protected:
  // The person's move as the mouse makes it, with the tick count read just before the release
  // (ticks that fall between the pointer's arrival and the release come before the move).
  int person_moves(cell m) {
    const auto [x, y] = cell_centre(game().board, m);
    player.move(x, y);
    player.press(x, y);
    const int ticks_before = player.log.ticks;
    const Before before = before_move(game());
    player.release(x, y);
    expect_match_move(before, game(), m);
    return ticks_before;
  }

  // The ticks at which the cues recorded from index mark on were played, with their numbers.
  std::vector<std::pair<uint8_t, int>> cues_with_ticks(std::size_t mark) {
    std::vector<std::pair<uint8_t, int>> out;
    for (std::size_t i = mark; i < g.platform.sounds.size(); ++i)
      out.push_back({g.platform.sounds[i].cue, player.log.tick_of_cue(i)});
    return out;
  }
};

TEST_F(ComputerTurnTest, AfterThePersonsMoveTheComputerGhostsOnTheNextTickAndMovesNineLater) {
  start_match(0, 1);
  const int t = person_moves({5, 6});
  const std::size_t mark = player.cue_mark();
  const grid8<int8_t> after_person = game().board.stones;

  ASSERT_TRUE(player.ticks(t + 1 - player.log.ticks));
  const cell chosen{game().chosen_col, game().chosen_row};
  const std::vector<cell> turned = turned_by(after_person, chosen.col, chosen.row, -1);
  ASSERT_FALSE(turned.empty()) << "the computer ghosts a legal move";
  EXPECT_EQ(game().board.ghost[chosen.col][chosen.row], -1);
  for (const cell c : turned)
    EXPECT_EQ(game().board.ghost[c.col][c.row], -1);
  EXPECT_EQ(score_line(game(), -1), score_text(-1, 999, static_cast<int>(turned.size())));
  EXPECT_EQ(game().computer_countdown, 9);
  EXPECT_EQ(game().board.stones, after_person);

  const Before before = before_move(game());
  ASSERT_TRUE(player.ticks(8));
  EXPECT_EQ(game().board.stones, after_person) << "still only a ghost";
  EXPECT_EQ(game().computer_countdown, 1);
  ASSERT_TRUE(player.ticks(1));
  expect_match_move(before, game(), chosen);
  EXPECT_EQ(game().computer_countdown, 0);
  EXPECT_EQ(cues_with_ticks(mark), (std::vector<std::pair<uint8_t, int>>{{2, t + 1}, {3, t + 10}}));

  // The person's turn again: the ticks pass by.
  const grid8<int8_t> after_computer = game().board.stones;
  ASSERT_TRUE(player.ticks(20));
  EXPECT_EQ(game().board.stones, after_computer);
  EXPECT_EQ(player.cues_since(mark).size(), 2u);
}

TEST_F(ComputerTurnTest, APersonsMatchNeverWakesTheComputer) {
  start_match(0, 0);
  const std::size_t mark = player.cue_mark();
  ASSERT_TRUE(player.ticks(30));
  EXPECT_EQ(game().board.stones, position(starting_rows));
  EXPECT_TRUE(ghost_empty(game().board));
  EXPECT_EQ(game().computer_countdown, 0);
  EXPECT_TRUE(player.cues_since(mark).empty());
}

TEST_F(ComputerTurnTest, TwoComputersPlayAMatchToItsEndGhostingEveryMove) {
  const std::size_t mark = player.cue_mark();
  // Every frame shows at most one move more than the one before: check each against the rules.
  Before before = before_move(game());
  int moves = 0;
  bool in_match = false;
  g.platform.on_present = [&] {
    Tvel& m = game();
    if (m.screen_state != screen::match && m.screen_state != screen::match_over)
      return;
    if (!in_match) {
      in_match = true;
      before = {position(starting_rows), +1, 1000, 1000};
    }
    if (m.board.stones == before.stones)
      return;
    for (const cell c : legal_moves(before.stones, before.mover)) {
      if (m.board.stones[c.col][c.row] != 0) {
        expect_match_move(before, m, c);
        ++moves;
        break;
      }
    }
    before = before_move(m);
  };
  start_match(2, 3);
  ASSERT_TRUE(
      g.platform.run_until([&] { return game().screen_state == screen::match_over; }, 400'000));
  g.platform.on_present = nullptr;

  EXPECT_EQ(moves, stone_count(game().board.stones) - 4);
  std::vector<std::pair<uint8_t, int>> cues = cues_with_ticks(mark);
  // Enter's cue and the glide's into the match.
  std::erase_if(cues, [](const auto& c) { return c.first == 5 || c.first == 4; });
  ASSERT_EQ(cues.size(), 2u * static_cast<std::size_t>(moves));
  for (std::size_t i = 0; i < cues.size(); i += 2) {
    EXPECT_EQ(cues[i].first, 2);
    EXPECT_EQ(cues[i + 1].first, 3);
    EXPECT_EQ(cues[i + 1].second, cues[i].second + 9) << "move " << i / 2;
  }

  // Match over: the timer leaves everything as it is.
  const grid8<int8_t> final_position = game().board.stones;
  ASSERT_TRUE(player.ticks(20));
  EXPECT_EQ(game().board.stones, final_position);
  EXPECT_EQ(game().screen_state, screen::match_over);
}

struct StuckCase {
  const char* name;
  bool in_match;
  std::array<std::string_view, 8> rows;
  side_t to_move;
  screen expected_screen;
  side_t expected_to_move;
  bool new_game;
};

TEST_F(ComputerTurnTest, AFirstPhaseTickPassesOrEndsTheGameWithoutAGhost) {
  const StuckCase cases[] = {
      {"match: the computer to move is stuck", true, minus_shut_in, -1, screen::match, +1, false},
      {"match: nobody can move", true, nobody_moves, -1, screen::match_over, +1, false},
      {"demonstration: the side to move is stuck", false, minus_shut_in, -1, screen::main_menu, +1,
       false},
      {"demonstration: nobody can move", false, nobody_moves, -1, screen::main_menu, +1, true},
  };
  for (const StuckCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (game().screen_state != screen::main_menu)
      player.key(vk::escape);  // leaves the match, or goes on from its end
    ASSERT_EQ(game().screen_state, screen::main_menu) << "no person won";
    if (c.in_match)
      start_match(0, 2);
    ASSERT_EQ(game().screen_state, c.in_match ? screen::match : screen::main_menu);
    set_position(c.rows, c.to_move);
    game().computer_countdown = 0;
    const std::size_t mark = player.cue_mark();
    ASSERT_TRUE(player.ticks(1));
    EXPECT_EQ(game().screen_state, c.expected_screen);
    EXPECT_EQ(game().side_to_move, c.expected_to_move);
    EXPECT_EQ(game().board.stones, c.new_game ? position(starting_rows) : position(c.rows));
    EXPECT_TRUE(ghost_empty(game().board));
    EXPECT_EQ(game().computer_countdown, 0);
    EXPECT_TRUE(player.cues_since(mark).empty());
  }
}

TEST_F(ComputerTurnTest, TheCountdownRestsOnScreensWhereTheTimerDoesNothing) {
  for (const screen state : {screen::match_over, screen::transition}) {
    SCOPED_TRACE(int(state));
    const screen real_state = game().screen_state;
    game().computer_countdown = 5;
    const grid8<int8_t> stones = game().board.stones;
    game().screen_state = state;
    ASSERT_TRUE(player.ticks(3));
    EXPECT_EQ(game().computer_countdown, 5);
    EXPECT_EQ(game().board.stones, stones);
    game().screen_state = real_state;
    ASSERT_TRUE(player.ticks(1));
    EXPECT_EQ(game().computer_countdown, 4) << "and goes on when the timer acts again";
  }
}

TEST_F(ComputerTurnTest, TheNextTickComesAWholeIntervalAfterTheWorkOfThisOne) {
  g.platform.frame_cost_ms = 37;                   // a tick that draws takes that long
  std::vector<std::pair<int64_t, int32_t>> ticks;  // clock and countdown at each tick
  for (int i = 0; i < 25; ++i) {
    ASSERT_TRUE(player.ticks(1));
    ticks.push_back({g.platform.clock_ms, game().computer_countdown});
  }
  int drawing_ticks = 0;
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    // A tick that made or ghosted a move drew a frame; its clock reading came after that work.
    const bool drew = ticks[i].second == 0 || ticks[i].second == 9;
    drawing_ticks += drew ? 1 : 0;
    EXPECT_EQ(ticks[i].first - ticks[i - 1].first, drew ? 137 : 100) << "tick " << i;
  }
  EXPECT_GT(drawing_ticks, 2);
}

// The demonstration: screens 0, 1 and 2 play on with both seats of the lowest strength, silently.
TEST_F(ComputerTurnTest, TheDemonstrationBehindTheMenusPlaysSilently) {
  struct Screen {
    const char* name;
    std::vector<uint16_t> keys;  // from the main menu
    screen state;
  };
  const Screen screens[] = {{"main menu", {}, screen::main_menu},
                            {"high scores", {vk::down, vk::down, vk::enter}, screen::high_scores},
                            {"options", {vk::escape, vk::down, vk::enter}, screen::options}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    for (const uint16_t k : s.keys)
      player.key(k);
    ASSERT_EQ(game().screen_state, s.state);
    EXPECT_EQ(game().side_kind[+1], 1);
    EXPECT_EQ(game().side_kind[-1], 1);
    const by_side<uint16_t> scores = game().side_score;
    const std::size_t mark = player.cue_mark();
    int moves = 0;
    int games = 0;
    int stones_before = stone_count(game().board.stones);
    g.platform.on_present = [&] {
      const int stones = stone_count(game().board.stones);
      moves += stones > stones_before ? 1 : 0;
      games += stones < stones_before ? 1 : 0;
      stones_before = stones;
    };
    ASSERT_TRUE(player.ticks(900));
    g.platform.on_present = nullptr;
    EXPECT_GT(moves, 60);
    EXPECT_GE(games, 1) << "a finished game is followed by a new one";
    EXPECT_EQ(game().side_score, scores);
    EXPECT_TRUE(player.cues_since(mark).empty());
  }
}

TEST_F(ComputerTurnTest, LeavingDuringTheComputersGhostKeepsThePositionForTheDemonstration) {
  game().player1_colour = 3;
  game().player2_colour = 5;
  start_match(0, 4);
  const int t = person_moves({5, 6});
  ASSERT_TRUE(player.ticks(t + 2 - player.log.ticks));
  ASSERT_EQ(game().computer_countdown, 8);
  const grid8<int8_t> position_left = game().board.stones;
  const cell chosen{game().chosen_col, game().chosen_row};
  const grid8<int8_t> pending = after_move(position_left, chosen, -1);

  // Watch every frame from the Esc on: first the position left, then the pending move made.
  std::vector<grid8<int8_t>> shown;
  g.platform.on_present = [&] {
    if (shown.empty() || shown.back() != game().board.stones)
      shown.push_back(game().board.stones);
  };
  const std::size_t mark = player.cue_mark();
  player.key(vk::escape);
  ASSERT_EQ(game().screen_state, screen::main_menu);
  EXPECT_EQ(game().side_kind[+1], 1);
  EXPECT_EQ(game().side_kind[-1], 1);
  ASSERT_TRUE(player.ticks(30));
  g.platform.on_present = nullptr;

  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], position_left);
  EXPECT_EQ(shown[1], pending) << "the ghosted move is made as it was chosen";
  for (std::size_t i = 2; i < shown.size(); ++i) {
    // Each further frame shows one move of the demonstration from there.
    EXPECT_EQ(stone_count(shown[i]), stone_count(shown[i - 1]) + 1);
  }
  EXPECT_EQ(game().board.colour[+1], 3) << "the match's colours";
  EXPECT_EQ(game().board.colour[-1], 5);
  const std::vector<uint8_t> cues = player.cues_since(mark);
  EXPECT_EQ(cues, std::vector<uint8_t>{4}) << "only the glide; the demonstration is silent";
}

// Behind name entry the demonstration takes over the finished match's board: nobody can move
// there, so its first tick starts a new game (during the glide in), which then plays on silently.
TEST_F(ComputerTurnTest, TheDemonstrationBehindNameEntryStartsAfreshFromTheFinishedBoard) {
  constexpr std::array<std::string_view, 8> last_stone = {"........", "........", "........",
                                                          "........", "........", "........",
                                                          "........", "xo......"};
  start_match(0, 0);
  set_position(last_stone, +1);
  game().side_score[+1] = 60000;
  player.click_cell({3, 1});
  ASSERT_EQ(game().screen_state, screen::match_over);

  const std::size_t mark = player.cue_mark();
  const int first_tick = player.log.ticks + 1;
  int new_game_at = -1;
  g.platform.on_present = [&] {
    if (new_game_at < 0 && game().board.stones == position(starting_rows))
      new_game_at = player.log.ticks;
  };
  player.key(vk::enter);
  ASSERT_EQ(game().screen_state, screen::name_entry);
  EXPECT_EQ(game().side_kind[+1], 1);
  EXPECT_EQ(game().side_kind[-1], 1);
  ASSERT_TRUE(player.ticks(40));
  g.platform.on_present = nullptr;
  EXPECT_EQ(new_game_at, first_tick);
  EXPECT_GT(stone_count(game().board.stones), 4) << "the new game goes on";
  EXPECT_EQ(game().screen_state, screen::name_entry);
  EXPECT_EQ(player.cues_since(mark), std::vector<uint8_t>{4}) << "only the glide";
}

}  // namespace
}  // namespace veltoro::playing_test
