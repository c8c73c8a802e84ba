#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/probe_frame.h"
#include "support/scripted_random.h"
#include "view/ttabulka.h"

namespace veltoro {
namespace {

using drawing_test::blank_pictures;
using drawing_test::corner_pictures;
using drawing_test::font_available;
using drawing_test::probe_colour;
using drawing_test::ProbeFrame;
using drawing_test::sprite_pictures;
using Points = std::vector<std::pair<int, int>>;

constexpr uint32_t ground = ProbeFrame::ground;

// v * 0.7 rounded, halves down, for each colour byte; the top byte stays.
uint32_t darkened(uint32_t p) {
  const auto d = [](uint32_t v) { return (7 * v + 4) / 10; };
  return (p & 0xFF000000u) | d((p >> 16) & 0xFF) << 16 | d((p >> 8) & 0xFF) << 8 | d(p & 0xFF);
}

TEST(TableDarkening, EveryByteValueBecomesSevenTenthsRoundedHalfDown) {
  ProbeFrame p(blank_pictures());
  ttabulka window;
  window.x = 5;
  window.y = 5;
  // Row 5 lies above every text of the window (the first band's texts start at row 10).
  for (int c = 0; c < 631; ++c) {
    const uint32_t v = static_cast<uint32_t>(c);
    p.frame.at(5 + c, 5) =
        0x5A000000u | (v % 256) << 16 | ((v + 85) % 256) << 8 | ((v + 170) % 256);
  }
  const Bitmap32 before = p.frame;
  score_tables tables;
  window.draw_table(p.target, tables, 0);
  for (int c = 5; c <= 635; ++c)
    ASSERT_EQ(p.frame.at(c, 5), darkened(before.at(c, 5))) << "column " << c;
  // The worked values.
  const uint32_t worked[][2] = {{255, 178}, {5, 3}, {4, 3}, {1, 1}, {0, 0}, {15, 10}, {25, 17}};
  for (const auto& w : worked)
    EXPECT_EQ(darkened(w[0]), w[1]);
  for (const auto& w : worked) {
    p.frame.at(300, 5) = w[0] << 16 | w[0] << 8 | w[0];
    window.draw_table(p.target, tables, 0);
    EXPECT_EQ(p.frame.at(300, 5), w[1] << 16 | w[1] << 8 | w[1]) << w[0];
  }
}

struct Rect {
  int left, top, right, bottom;  // inclusive; empty when left > right
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

TEST(TableDarkening, TheAreaIsClippedToTheFrame) {
  struct Case {
    int32_t x, y;
    Rect area;
  } cases[] = {
      {5, 5, {5, 5, 635, 310}},        // the high-score view
      {-629, 100, {0, 100, 1, 405}},   // the leftmost place still drawn: columns 0 and 1
      {-630, 100, {0, 100, 0, 405}},   // its last column; composition no longer draws it here
      {-631, 100, {0, 100, -1, 405}},  // wholly outside
      {100, 400, {100, 400, 639, 479}}, {-10, -100, {0, 0, 620, 205}},
      {639, 479, {639, 479, 639, 479}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "window at (" << c.x << ", " << c.y << ")");
    ProbeFrame p(blank_pictures());
    ttabulka window;
    window.x = c.x;
    window.y = c.y;
    score_tables tables;
    window.draw_table(p.target, tables, 0);
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const uint32_t seen = p.frame.at(x, y);
        // Inside: darkened ground or the ranks' and scores' ink; outside: untouched.
        const bool ok = c.area.holds(x, y) ? seen != ground : seen == ground;
        wrong += ok ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The area's edges lie outside every text: exactly darkened ground.
    if (c.area.left <= c.area.right) {
      EXPECT_EQ(p.frame.at(c.area.left, c.area.top), darkened(ground));
      EXPECT_EQ(p.frame.at(c.area.right, c.area.bottom), darkened(ground));
    }
  }
}

// ---- Rows ----

struct TableRows : ::testing::Test {
  void SetUp() override {
    if (!font_available())
      GTEST_SKIP() << "no Arial-compatible font: texts draw nothing";
    window.x = 5;
    window.y = 5;
  }
  // Row rank of table 2.
  tscore_row& row(int rank) { return tables.at(2, rank); }
  // The frame of row rank drawn alone.
  std::unique_ptr<ProbeFrame> drawn(int rank, sprite_pictures pictures = blank_pictures()) {
    auto p = std::make_unique<ProbeFrame>(std::move(pictures));
    window.draw_row(p->target, tables, 2, static_cast<uint8_t>(rank));
    return p;
  }
  // The height, from 25 down, at which the name is first narrower than limit.
  static int fitted_height(Canvas& canvas, std::string_view name, int limit) {
    int h = 25;
    for (; h > 1; --h) {
      canvas.set_font_height(h);
      if (canvas.text_width(name) < limit)
        break;
    }
    return h;
  }
  static void text(ProbeFrame& p, int x, int y, int height, bool bold, uint32_t colour,
                   std::string_view s) {
    p.canvas.set_font_height(height);
    p.canvas.set_bold(bold);
    p.canvas.set_colour(colour);
    p.canvas.text_out(x, y, s);
  }

  ttabulka window;
  score_tables tables;
};

TEST_F(TableRows, APlainRowWritesRankNamesAndScoreInTheirPlaces) {
  tscore_row& r = row(10);
  r.score = 1234;
  r.styles[+1] = 2;  // red
  r.styles[-1] = 5;  // aqua
  r.names[+1].assign("Ann");
  r.names[-1].assign("Bob");
  const auto p = drawn(10);
  ProbeFrame expected(blank_pictures());
  const int band = 5 + 275;  // rank 10's band starts at Y + 275
  text(expected, 10, band + 2, 21, false, colour_black, "10.");
  text(expected, 35, band, 25, true, 0x0000FF, "Ann");
  text(expected, 315, band, 25, true, 0xFFFF00, "Bob");
  text(expected, 555, band, 25, true, colour_black, "1234");
  EXPECT_TRUE(p->frame.pixels == expected.frame.pixels);
  // The canvas is left bold, black, height 25.
  EXPECT_TRUE(p->canvas.bold());
  EXPECT_EQ(p->canvas.colour(), colour_black);
  EXPECT_EQ(p->canvas.font_height(), 25);
}

TEST_F(TableRows, NameColoursFollowTheStyleByte) {
  const uint32_t pixels[8] = {0x000000, 0x0000FF, 0xFF0000, 0xFF00FF,
                              0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
  for (uint8_t c = 0; c < 8; ++c) {
    row(1).styles[+1] = c;
    row(1).styles[-1] = static_cast<uint8_t>(7 - c);
    row(1).names[+1].assign("MMMM");
    row(1).names[-1].assign("MMMM");
    const auto p = drawn(1);
    int first = 0, second = 0;
    for (int y = 5; y < 40; ++y) {
      for (int x = 35; x < 300; ++x)
        first += p->frame.at(x, y) == pixels[c];
      for (int x = 315; x < 540; ++x)
        second += p->frame.at(x, y) == pixels[7 - c];
    }
    EXPECT_GT(first, 20) << int(c);
    EXPECT_GT(second, 20) << int(c);
  }
}

TEST_F(TableRows, AllFourDecorationsPutTheNameAtX151AndFitItBelow149) {
  const std::string long_name(30, 'W');
  tscore_row& r = row(3);
  r.score = 900;
  r.styles[+1] = 0x78 | 4;  // bits 3..6 and lime
  r.styles[-1] = 0x78 | 1;  // the same on the second name, blue
  r.names[+1].assign(long_name);
  r.names[-1].assign(long_name);
  const int band = 5 + 90 - 25;

  // Icons: znacka_m, tolbina, martan, lienka (2 pixels higher), by their width steps.
  const auto icons = drawn(3, corner_pictures());
  const std::pair<uint8_t, Points> placed[] = {
      {spr::znacka_m, {{35, band}, {315, band}}},
      {spr::tolbina, {{60, band}, {340, band}}},
      {spr::martan, {{91, band}, {371, band}}},
      {spr::lienka, {{126, band - 2}, {406, band - 2}}},
  };
  for (const auto& [sprite, at] : placed)
    EXPECT_EQ(icons->find(probe_colour(sprite)), at) << int(sprite);

  // The names: at X + 151 and X + 431, each in the largest height narrower than its room.
  const auto p = drawn(3);
  ProbeFrame expected(blank_pictures());
  const int h1 = fitted_height(expected.canvas, long_name, 149);
  const int h2 = fitted_height(expected.canvas, long_name, 109);
  ASSERT_LT(h1, 25);
  ASSERT_LT(h2, h1);
  text(expected, 10, band + 2, 21, false, colour_black, "3.");
  text(expected, 156, band + (25 - h1) / 2, h1, true, 0x00FF00, long_name);
  text(expected, 436, band + (25 - h2) / 2, h2, true, 0xFF0000, long_name);
  text(expected, 555, band, 25, true, colour_black, "900");
  EXPECT_TRUE(p->frame.pixels == expected.frame.pixels);
  expected.canvas.set_font_height(h1);
  EXPECT_LT(expected.canvas.text_width(long_name), 149);
  expected.canvas.set_font_height(h1 + 1);
  EXPECT_GE(expected.canvas.text_width(long_name), 149);
}

TEST_F(TableRows, EmptyNamesDrawOnlyTheirIconsBesideRankAndScore) {
  tscore_row& r = row(1);
  r.score = 1100;
  r.styles[+1] = 0x08 | 3;  // znacka_m only
  r.styles[-1] = 0x40;      // lienka only
  const auto icons = drawn(1, corner_pictures());
  EXPECT_EQ(icons->find(probe_colour(spr::znacka_m)), (Points{{35, 10}}));
  EXPECT_EQ(icons->find(probe_colour(spr::lienka)), (Points{{315, 8}}));
  const auto p = drawn(1);
  ProbeFrame expected(blank_pictures());
  text(expected, 10, 12, 21, false, colour_black, "1.");
  text(expected, 555, 10, 25, true, colour_black, "1100");
  EXPECT_TRUE(p->frame.pixels == expected.frame.pixels);
}

TEST_F(TableRows, NoStoredNameRunsTheFittingAwayOrReadsPastItsPlaces) {
  // The widest possible names, all decorations on both: the fitting ends and draws.
  tscore_row& r = row(5);
  r.styles[+1] = 0x7F;
  r.styles[-1] = 0x7F;
  r.names[+1].assign(std::string(32, 'W'));
  r.names[-1].assign(std::string(32, 'W'));
  const auto at_32 = drawn(5);
  EXPECT_GT(at_32->ink(), 0);
  // A length byte beyond the 32 places reads no further than they go.
  r.names[+1].length = 255;
  r.names[-1].length = 33;
  const auto at_255 = drawn(5);
  EXPECT_TRUE(at_32->frame.pixels == at_255->frame.pixels);
}

TEST_F(TableRows, TheTableDrawsTheTenRowsOfTheShownTable) {
  for (int t = 0; t < table_count; ++t)
    for (int rank = 1; rank <= table_rows; ++rank)
      tables.at(t, rank).names[+1].assign("T" + std::to_string(t));
  ProbeFrame table(blank_pictures());
  window.draw_table(table.target, tables, 3);
  ProbeFrame expected(blank_pictures());
  for (int y = 5; y <= 310; ++y)
    for (int x = 5; x <= 635; ++x)
      expected.frame.at(x, y) = darkened(ground);
  for (uint8_t rank = 1; rank <= 10; ++rank)
    window.draw_row(expected.target, tables, 3, rank);
  EXPECT_TRUE(table.frame.pixels == expected.frame.pixels);
  ProbeFrame other(blank_pictures());
  window.draw_table(other.target, tables, 1);
  EXPECT_FALSE(table.frame.pixels == other.frame.pixels);
}

// ---- Default rows ----

TEST(TableDefaults, ScoresDecorationsNamesAndTheOrderOfDraws) {
  // Colours drawn 0..7 in turn; the second-name draws of tables 1..4 go 0, 1, 2, 3, ...
  std::vector<uint32_t> script;
  uint32_t colour = 0, pick = 0;
  std::vector<uint32_t> picks;
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      script.push_back(colour++ % 8);
      script.push_back(colour++ % 8);
      if (t > 0) {
        picks.push_back(pick % 4);
        script.push_back(pick++ % 4);
      }
    }
  }
  ScriptedRandom random(script);
  score_tables tables;
  ttabulka::fill_defaults(tables, random);

  // Two draws of 8 per row, and one of 4 more per row of tables 1..4, nothing else.
  ASSERT_EQ(random.log.size(), 10u * 2 + 40u * 3);
  std::size_t at = 0;
  for (int t = 0; t < table_count; ++t)
    for (int r = 1; r <= table_rows; ++r) {
      EXPECT_EQ(random.log[at++].n, 8u);
      EXPECT_EQ(random.log[at++].n, 8u);
      if (t > 0) {
        EXPECT_EQ(random.log[at++].n, 4u);
      }
    }

  const std::vector<std::vector<std::string>> level_names = {
      {},
      {"RookiE", "AmateuR"},
      {"BeginneR", "PseudomasteR", "DummY"},
      {"IntermediatE", "BatmaN"},
      {"ExperT", "Nearly-of-a-geniuS", "Possibly a masteR"}};
  colour = 0;
  std::size_t next_pick = 0;
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      SCOPED_TRACE(::testing::Message() << "table " << t << " rank " << r);
      const tscore_row& row = tables.at(t, r);
      EXPECT_EQ(row.score, 1200 - 100 * r);
      EXPECT_EQ(row.styles[+1], (colour++ % 8) | (r == 1 ? 0x08u : 0u));
      EXPECT_EQ(row.styles[-1], colour++ % 8);
      EXPECT_EQ(row.names[+1], tables.at(0, r).names[+1]);  // the same credits everywhere
      for (side_t s : {side_t{+1}, side_t{-1}}) {
        EXPECT_GT(row.names[s].length, 0);
        EXPECT_LE(row.names[s].length, 30);
      }
      if (t == 0)
        continue;
      const uint32_t p = picks[next_pick++];
      const std::string second(row.names[-1].view());
      if (p < 2) {
        EXPECT_EQ(second, level_names[t][0]);
      } else if (p == 2) {
        EXPECT_EQ(second, level_names[t][1]);
      } else if (level_names[t].size() == 3) {
        EXPECT_EQ(second, level_names[t][2]);
      } else {  // tables 1 and 3: a set of initials of our own
        EXPECT_NE(second, level_names[t][0]);
        EXPECT_NE(second, level_names[t][1]);
      }
    }
  }
  // Ten different credits, and ten different jokes for table 0.
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b) {
      EXPECT_NE(tables.at(0, a).names[+1], tables.at(0, b).names[+1]);
      EXPECT_NE(tables.at(0, a).names[-1], tables.at(0, b).names[-1]);
    }
}

}  // namespace
}  // namespace veltoro
