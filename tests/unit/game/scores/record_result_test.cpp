// Leaving a finished match: whether the result earns a row, where it goes, and the name-entry
// state it prepares.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include "support/param_name.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

// Names every row by its table and rank so that moved rows can be told apart; the scores are
// the default ones, 1100 at rank 1 down to 200 at rank 10.
void name_rows(Tvel& game) {
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      tscore_row& row = game.tables.at(t, r);
      row.score = static_cast<uint16_t>(1200 - 100 * r);
      row.names[+1].assign("old " + std::to_string(t) + "." + std::to_string(r));
      row.names[-1].assign("beaten " + std::to_string(r));
      row.styles[+1] = 0x7F;
      row.styles[-1] = 0x7F;
    }
  }
}

// A finished match: the seats' kinds and scores; player 1 plays blue (1), player 2 yellow (6).
struct Match {
  uint8_t kind_plus, kind_minus;
  uint16_t score_plus, score_minus;
};

void end_match(Tvel& game, const Match& m) {
  game.side_kind[+1] = m.kind_plus;
  game.side_kind[-1] = m.kind_minus;
  game.side_score[+1] = m.score_plus;
  game.side_score[-1] = m.score_minus;
  game.player1_colour = 1;
  game.player2_colour = 6;
  game.screen_state = screen::match_over;
}

struct Expected {
  uint8_t table;
  uint8_t rank;
  uint16_t score;
  uint8_t first_colour;
  uint8_t second_colour;
  const char* second_name;  // as the beaten side's name in edit_entry
  bool second_name_pending;
};

struct Case {
  const char* name;
  Match match;
  std::optional<Expected> row;
};

// The case as test listings show it.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

const Case cases[] = {
    {"a draw above rank 10 gives no row", {0, 0, 1500, 1500}, std::nullopt},
    {"a computer beating a person gives no row", {0, 3, 200, 1500}, std::nullopt},
    {"two computers give no row", {2, 3, 1500, 100}, std::nullopt},
    {"a score equal to rank 10 gives no row", {0, 4, 200, 100}, std::nullopt},
    {"above rank 10, not above rank 9: rank 10",
     {0, 4, 300, 100},
     Expected{4, 10, 300, 1, 6, "ExperT", false}},
    {"equal to rank 3: rank 4", {0, 2, 900, 100}, Expected{2, 4, 900, 1, 6, "BeginneR", false}},
    {"above rank 1: rank 1", {0, 3, 1101, 100}, Expected{3, 1, 1101, 1, 6, "IntermediatE", false}},
    {"person against person: table 0, both names typed",
     {0, 0, 1500, 700},
     Expected{0, 1, 1500, 1, 6, "|", true}},
    {"player 2 wins: the colours swap",
     {1, 0, 300, 1050},
     Expected{1, 2, 1050, 6, 1, "RookiE", false}},
    {"scores compare unsigned", {0, 1, 40000, 1000}, Expected{1, 1, 40000, 1, 6, "RookiE", false}},
};

class RecordResult : public testing::TestWithParam<Case> {};

TEST_P(RecordResult, MakesTheRowAndPreparesNameEntryOrReturnsToTheMenu) {
  const Case& c = GetParam();
  TestGame g(3);
  g.start();
  name_rows(g.game);
  const score_tables before = g.game.tables;
  end_match(g.game, c.match);
  g.game.hra_zapis();

  EXPECT_EQ(g.game.side_kind[+1], 1);
  EXPECT_EQ(g.game.side_kind[-1], 1);
  if (!c.row) {
    EXPECT_EQ(g.game.screen_state, screen::main_menu);
    EXPECT_EQ(g.game.tables.tables, before.tables);
    return;
  }
  const Expected& e = *c.row;
  EXPECT_EQ(g.game.screen_state, screen::name_entry);
  EXPECT_EQ(g.game.shown_table, e.table);
  EXPECT_EQ(g.game.edit_row, e.rank);
  EXPECT_EQ(g.game.edit_field, +1);
  EXPECT_EQ(g.game.edit_cursor, 1);
  EXPECT_EQ(g.game.code_state, 0);
  EXPECT_EQ(g.game.second_name_pending, e.second_name_pending);

  const tscore_row& entry = g.game.edit_entry;
  EXPECT_EQ(entry.score, e.score);
  EXPECT_EQ(entry.names[+1].view(), "|");
  EXPECT_EQ(entry.names[-1].view(), e.second_name);
  EXPECT_EQ(entry.styles[+1], e.first_colour);
  EXPECT_EQ(entry.styles[-1], e.second_colour);

  // In the table the row shows no caret while the window glides in.
  tscore_row shown = entry;
  shown.names[+1].assign("");
  if (e.second_name_pending)
    shown.names[-1].assign("");
  EXPECT_EQ(g.game.tables.at(e.table, e.rank), shown);
  // Rows above stay, rows below move down one place, the old rank 10 is gone.
  for (int r = 1; r <= table_rows; ++r) {
    if (r < e.rank) {
      EXPECT_EQ(g.game.tables.at(e.table, r), before.at(e.table, r)) << "rank " << r;
    } else if (r > e.rank) {
      EXPECT_EQ(g.game.tables.at(e.table, r), before.at(e.table, r - 1)) << "rank " << r;
    }
  }
  for (int t = 0; t < table_count; ++t) {
    if (t != e.table) {
      EXPECT_EQ(g.game.tables.tables[t], before.tables[t]) << "table " << t;
    }
  }
  // The glide has ended with the window on screen and the board and panel gone.
  EXPECT_FALSE(g.game.gliding);
  EXPECT_EQ(std::make_pair(g.game.score_table.x, g.game.score_table.y), std::make_pair(5, 5));
  EXPECT_EQ(std::make_pair(g.game.scores_menu.x, g.game.scores_menu.y), std::make_pair(350, 360));
  EXPECT_EQ(std::make_pair(g.game.board.x, g.game.board.y), std::make_pair(-200, 300));
  EXPECT_EQ(std::make_pair(g.game.match_panel.x, g.game.match_panel.y), std::make_pair(50, -287));
}

INSTANTIATE_TEST_SUITE_P(Results, RecordResult, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return param_name(info.param.name);
                         });

}  // namespace
}  // namespace veltoro
