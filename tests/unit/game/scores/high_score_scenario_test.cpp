// High scores as a person meets them: a match ends, the result earns a row, names are typed on
// the keyboard, the table is shown, and the game is closed and started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "name_entry_keys.h"

namespace veltoro {
namespace {

using namespace name_test;
namespace fs = std::filesystem;

// Queues key releases as the window delivers them.
void queue(TestGame& g, const std::vector<key>& keys) {
  for (const key& k : keys)
    g.platform.queue_key_up(k.code, k.modifiers);
}

// A full board won by side +1, 40 stones to 24, with the match scores given; the match-over
// screen is up.
void finish_match(TestGame& g, uint8_t kind_plus, uint8_t kind_minus, uint16_t score_plus,
                  uint16_t score_minus) {
  g.game.hra_suboj();
  for (int col = 1; col <= 8; ++col) {
    for (int row = 1; row <= 8; ++row)
      g.game.board.stones[col][row] = static_cast<int8_t>(col <= 5 ? +1 : -1);
  }
  g.game.side_kind[+1] = kind_plus;
  g.game.side_kind[-1] = kind_minus;
  g.game.side_score[+1] = score_plus;
  g.game.side_score[-1] = score_minus;
  g.game.screen_state = screen::match_over;
}

bool at_rest_on(TestGame& g, screen screen_value) {
  return g.game.screen_state == screen_value && !g.game.gliding;
}

class HighScoreScenario : public testing::Test {
 protected:
  HighScoreScenario() : dir(temporary_path("scenario")), file((dir / "veltoro.tab").string()) {
    fs::create_directories(dir);
  }
  ~HighScoreScenario() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  fs::path dir;
  std::string file;
};

TEST_F(HighScoreScenario, APersonBeatsLevelFourAndTypesANameWithAccentsAndDecorations) {
  {
    TestGame g(31, file);
    g.start();
    finish_match(g, 0, 4, 1480, 620);  // the defaults of table 4: rank 1 holds 1100
    queue(g, {enter});
    ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen::name_entry); }));
    EXPECT_EQ(g.game.shown_table, 4);
    EXPECT_EQ(g.game.edit_row, 1);

    // "Ábel Kováč": the dead key then A with Shift gives Á; the dead key with Shift, Shift
    // released, then C gives č. Then the emblem and the ladybird.
    queue(g, {dead_key,
              with_shift('a'),
              letter('b'),
              letter('e'),
              letter('l'),
              {vk::space},
              with_shift('k'),
              letter('o'),
              letter('v'),
              dead_key,
              letter('a'),
              dead_key_shifted,
              shift_released,
              letter('c'),
              {vk::up},
              with_ctrl('l')});
    const int presents = g.platform.presents;
    g.platform.pump();
    EXPECT_GT(g.platform.presents, presents);
    EXPECT_EQ(g.game.tables.at(4, 1).names[+1].view(),
              "\xC1"
              "bel Kov\xE1\xE8|");

    queue(g, {enter});
    ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen::high_scores); }));
    const tscore_row& row = g.game.tables.at(4, 1);
    EXPECT_EQ(row.names[+1].view(),
              "\xC1"
              "bel Kov\xE1\xE8");
    EXPECT_EQ(row.styles[+1], g.game.player1_colour | 1 << 3 | 1 << 6);
    EXPECT_EQ(row.names[-1].view(), "ExperT");
    EXPECT_EQ(row.styles[-1], g.game.player2_colour);
    EXPECT_EQ(row.score, 1480);
    EXPECT_EQ(g.game.tables.at(4, 2).score, 1100);  // the old rank 1 moved down

    g.platform.queue_close();
    EXPECT_FALSE(g.platform.run_for(100));
    EXPECT_TRUE(g.platform.ended);
  }
  EXPECT_EQ(fs::file_size(file), 3213u);
  TestGame again(32, file);
  EXPECT_EQ(again.game.tables.at(4, 1).names[+1].view(),
            "\xC1"
            "bel Kov\xE1\xE8");
  EXPECT_EQ(again.game.tables.at(4, 1).styles[+1] & 0x78, 1 << 3 | 1 << 6);
  EXPECT_EQ(again.game.shown_table, 4);
}

TEST_F(HighScoreScenario, PersonAgainstPersonTypesBothNames) {
  TestGame g(33, file);
  g.start();
  finish_match(g, 0, 0, 700, 1310);  // player 2 wins
  queue(g, {{vk::space}});
  ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen::name_entry); }));
  EXPECT_EQ(g.game.shown_table, 0);
  EXPECT_EQ(g.game.edit_row, 1);

  queue(g, typing("Dana"));
  queue(g, {enter});
  queue(g, typing("Emil"));
  g.platform.pump();
  EXPECT_EQ(g.game.tables.at(0, 1).names[+1].view(), "Dana");
  EXPECT_EQ(g.game.tables.at(0, 1).names[-1].view(), "Emil|");
  queue(g, {enter});
  ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen::high_scores); }));
  const tscore_row& row = g.game.tables.at(0, 1);
  EXPECT_EQ(row.names[+1].view(), "Dana");
  EXPECT_EQ(row.names[-1].view(), "Emil");
  EXPECT_EQ(row.styles[+1], g.game.player2_colour);  // the winner's colour goes first
  EXPECT_EQ(row.styles[-1], g.game.player1_colour);
  EXPECT_EQ(row.score, 1310);
}

TEST_F(HighScoreScenario, ClosingDuringNameEntrySavesTheRowWithTheCaretAsTypedSoFar) {
  {
    TestGame g(34, file);
    g.start();
    finish_match(g, 0, 2, 1250, 400);
    queue(g, {escape});
    ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen::name_entry); }));
    queue(g, typing("Eva"));
    queue(g, {left});
    g.platform.queue_close();
    EXPECT_FALSE(g.platform.run_for(100));
  }
  TestGame again(35, file);
  EXPECT_EQ(again.game.tables.at(2, 1).names[+1].view(), "Ev|a");
  EXPECT_EQ(again.game.tables.at(2, 1).names[-1].view(), "BeginneR");
  EXPECT_EQ(again.game.tables.at(2, 1).score, 1250);
}

TEST_F(HighScoreScenario, KeysTypedDuringTheGlideAppearWithTheFirstKeyAfterIt) {
  TestGame g(36, file);
  g.start();
  finish_match(g, 0, 1, 1700, 100);
  // All of these arrive while the high-score window is still gliding in.
  queue(g, {enter});
  queue(g, typing("Iv"));
  g.platform.pump();
  ASSERT_TRUE(at_rest_on(g, screen::name_entry));
  EXPECT_EQ(g.game.edit_entry.names[+1].view(), "Iv|");
  EXPECT_EQ(g.game.tables.at(1, 1).names[+1].view(), "");  // nothing written during the glide
  queue(g, typing("o"));
  g.platform.pump();
  EXPECT_EQ(g.game.tables.at(1, 1).names[+1].view(), "Ivo|");
}

TEST_F(HighScoreScenario, AnEnterThatFinishesTheNameDuringTheGlideStillWritesIt) {
  {
    TestGame g(37, file);
    g.start();
    finish_match(g, 0, 3, 1600, 100);
    queue(g, {enter});
    queue(g, typing("Zoe"));
    queue(g, {enter});
    ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen::high_scores); }));
    EXPECT_EQ(g.game.tables.at(3, 1).names[+1].view(), "Zoe");
    g.platform.queue_close();
    EXPECT_FALSE(g.platform.run_for(100));
  }
  TestGame again(38, file);
  EXPECT_EQ(again.game.tables.at(3, 1).names[+1].view(), "Zoe");
}

// The keys that take the board cursor from one cell to another and make the move there.
std::vector<key> move_keys(cell& cursor, cell target) {
  std::vector<key> keys;
  for (; cursor.col < target.col; ++cursor.col)
    keys.push_back({vk::right});
  for (; cursor.col > target.col; --cursor.col)
    keys.push_back({vk::left});
  for (; cursor.row < target.row; ++cursor.row)
    keys.push_back({vk::up});
  for (; cursor.row > target.row; --cursor.row)
    keys.push_back({vk::down});
  keys.push_back(enter);
  return keys;
}

TEST_F(HighScoreScenario, AWholeTwoPersonMatchPlayedOnTheKeyboardEndsInTheTable) {
  TestGame g(40, file);
  g.start();
  const auto settle = [&](screen screen_value) {
    ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, screen_value); }));
  };
  // Options: player 2 becomes a person (level 2, 1, then 0); back to the menu; a match.
  queue(g, {{vk::down}, enter});
  settle(screen::options);
  queue(g, {{vk::down}, {vk::down}, {vk::down}, {vk::left}, {vk::left}, escape});
  settle(screen::main_menu);
  ASSERT_EQ(g.game.player2_kind, 0);
  queue(g, {enter});
  settle(screen::match);

  // A game that ends after nine moves with both sides stuck; player 1 wins 1019 to 972.
  const cell moves[] = {{3, 4}, {3, 3}, {3, 2}, {2, 4}, {1, 5}, {6, 4}, {7, 4}, {3, 5}, {4, 6}};
  cell cursor{4, 4};
  for (const cell& m : moves) {
    queue(g, move_keys(cursor, m));
    ASSERT_TRUE(g.platform.pump());
    ASSERT_NE(g.game.board.stones[m.col][m.row], 0) << int{m.col} << "," << int{m.row};
  }
  ASSERT_EQ(g.game.screen_state, screen::match_over);
  const uint16_t winner_score = g.game.side_score[+1];
  EXPECT_GT(winner_score, g.game.side_score[-1]);

  queue(g, {enter});
  settle(screen::name_entry);
  EXPECT_EQ(g.game.edit_row, 2);  // the default rank 1 holds 1100
  queue(g, {with_shift('r'), dead_key, letter('o'), letter('z'), letter('a'), enter});
  queue(g, typing("Sam"));
  queue(g, {enter});
  settle(screen::high_scores);
  const tscore_row& row = g.game.tables.at(0, 2);
  EXPECT_EQ(row.names[+1].view(), "R\xF3za");
  EXPECT_EQ(row.names[-1].view(), "Sam");
  EXPECT_EQ(row.score, winner_score);
  EXPECT_EQ(g.game.shown_table, 0);
}

TEST_F(HighScoreScenario, RankCasesThroughTheMatchOverScreen) {
  struct Case {
    const char* name;
    uint16_t score;
    int rank;  // 0: no row, back to the main menu
  };
  const Case cases[] = {{"equal to rank 3 goes to rank 4", 900, 4},
                        {"equal to rank 10 gives no row", 200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame g(39);
    g.start();
    finish_match(g, 0, 1, c.score, 100);
    queue(g, {enter});
    const screen expected_screen = c.rank == 0 ? screen::main_menu : screen::name_entry;
    ASSERT_TRUE(g.platform.run_until([&] { return at_rest_on(g, expected_screen); }));
    if (c.rank != 0) {
      EXPECT_EQ(g.game.edit_row, c.rank);
      EXPECT_EQ(g.game.tables.at(1, c.rank).score, c.score);
      EXPECT_EQ(g.game.tables.at(1, c.rank - 1).score, c.score);  // the older equal score
    }
  }
}

}  // namespace
}  // namespace veltoro
