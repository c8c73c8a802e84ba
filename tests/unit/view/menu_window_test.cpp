#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/probe_frame.h"
#include "view/tokno.h"

namespace veltoro {
namespace {

using drawing_test::blank_pictures;
using drawing_test::font_available;
using drawing_test::probe_colour;
using drawing_test::ProbeFrame;
using drawing_test::solid_pictures;
using drawing_test::sprite_pictures;

// A window of n black lines "L0", "L1", ... at (x, y).
tokno window_with(int n, int32_t x, int32_t y) {
  tokno w;
  std::vector<ttext> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back(make_line("L" + std::to_string(i), colour_black));
  w.set_lines(lines, false, 1);
  w.x = x;
  w.y = y;
  return w;
}

// ---- Point to line ----

struct Bands {
  int n;
  std::vector<std::pair<int, int>> inclusive;  // offsets below y owned by lines 0, 1, ...
};

TEST(MenuLineAt, BandsOfFourToSevenLinesAndTheBoundaryRule) {
  const Bands bands[] = {
      {4, {{48, 95}, {96, 142}, {143, 190}, {191, 238}}},
      {5, {{41, 81}, {82, 122}, {123, 163}, {164, 204}, {205, 245}}},
      {6, {{36, 71}, {72, 107}, {108, 142}, {143, 178}, {179, 214}, {215, 250}}},
      {7, {{32, 63}, {64, 95}, {96, 127}, {128, 158}, {159, 190}, {191, 222}, {223, 254}}},
  };
  for (const Bands& b : bands) {
    const tokno w = window_with(b.n, 320, 155);
    for (int d = -300; d <= 600; ++d) {
      int expected = -1;
      for (int i = 0; i < b.n; ++i)
        if (d >= b.inclusive[i].first && d <= b.inclusive[i].second)
          expected = i;
      ASSERT_EQ(w.line_at(400, 155 + d), expected) << b.n << " lines, d = " << d;
    }
  }
}

TEST(MenuLineAt, HorizontalRangeAndTheWorkedCases) {
  const tokno w = window_with(4, 320, 155);
  struct Case {
    int px, py, line;
  } cases[] = {
      {395, 250, 0},                         // d = 95: 6 * 95 = 570 < 572
      {395, 251, 1},                         // d = 96
      {339, 251, -1},       {340, 251, 1},   // px - x = 19, 20
      {610, 251, 1},        {611, 251, -1},  // px - x = 290, 291
      {400, 298, 2},                         // d = 143: 6 * 143 = 3 * 286, the lower line
      {INT32_MIN, 251, -1}, {INT32_MAX, 251, -1}, {400, INT32_MIN, -1}, {400, INT32_MAX, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(w.line_at(c.px, c.py), c.line) << "(" << c.px << ", " << c.py << ")";
}

TEST(MenuLineAt, AWindowWithoutLinesHasNoBandsAndEmptyLinesStillCount) {
  tokno empty;
  empty.x = 0;
  empty.y = 0;
  for (int d = -50; d <= 350; ++d)
    ASSERT_EQ(empty.line_at(100, d), -1) << d;
  // The high-score menu's empty lines 2..5 have bands like any other.
  tokno scores = window_with(6, 350, 360);
  scores.lines[2].text.clear();
  scores.lines[5].text.clear();
  EXPECT_EQ(scores.line_at(400, 360 + 108), 2);
  EXPECT_EQ(scores.line_at(400, 360 + 250), 5);
}

// ---- Drawing ----

struct MenuDrawing : ::testing::Test {
  void SetUp() override {
    if (!font_available())
      GTEST_SKIP() << "no Arial-compatible font: texts draw nothing";
  }
  // The reference: each line written straight through a canvas at (x + 75, tops[i]).
  static void write_reference(ProbeFrame& p, const tokno& w, const std::vector<int>& tops,
                              int bold_line = -1) {
    p.canvas.set_font_height(35);
    for (std::size_t i = 0; i < w.lines.size(); ++i) {
      p.canvas.set_bold(static_cast<int>(i) == bold_line);
      p.canvas.set_colour(w.lines[i].colour);
      p.canvas.text_out(w.x + 75, tops[i], w.lines[i].text);
    }
  }
};

TEST_F(MenuDrawing, TextTopsFollowTheBandsTruncatedTowardZero) {
  struct Case {
    int n;
    int32_t y;
    std::vector<int> offsets;  // text tops below y
  } cases[] = {
      {4, 20, {51, 99, 147, 194}},
      {5, 20, {44, 85, 126, 167, 208}},
      {6, 20, {39, 75, 111, 147, 182, 218}},
      {7, 20, {35, 67, 99, 131, 162, 194, 226}},
      // Above the frame the tops are truncated toward zero, as for the panel out of sight at
      // y = -287 (-283 + 31.78 -> -251), whose texts lie wholly outside. Here the first line
      // stays partly visible: -56 + 31.78 = -24.22 -> -24 (flooring would give -25).
      {7, -60, {36, 67, 99, 131, 162, 194, 226}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " lines at y " << c.y);
    const tokno w = window_with(c.n, 100, c.y);
    std::vector<int> tops;
    for (int off : c.offsets)
      tops.push_back(c.y + off);
    ProbeFrame drawn(blank_pictures());
    w.draw(drawn.target);
    ProbeFrame expected(blank_pictures());
    write_reference(expected, w, tops);
    ASSERT_GT(expected.ink(), 0);
    EXPECT_TRUE(drawn.frame.pixels == expected.frame.pixels);
    // One pixel higher is told apart, so the comparison means something.
    for (int& t : tops)
      --t;
    ProbeFrame higher(blank_pictures());
    write_reference(higher, w, tops);
    EXPECT_FALSE(drawn.frame.pixels == higher.frame.pixels);
  }
}

TEST_F(MenuDrawing, LinesAreWrittenInTheirColoursOverTheFrame) {
  ProbeFrame drawn(solid_pictures());
  tokno w = window_with(4, 10, 10);
  w.lines[1].colour = colour_red;
  w.draw(drawn.target);
  ProbeFrame expected(solid_pictures());
  expected.sprites.draw_sprite(spr::menu, 10, 10);
  write_reference(expected, w, {10 + 51, 10 + 99, 10 + 147, 10 + 194});
  EXPECT_TRUE(drawn.frame.pixels == expected.frame.pixels);
  // Pure red ink is found only in line 1's band.
  int red = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (drawn.frame.at(x, y) == 0x00FF0000u) {
        ++red;
        EXPECT_EQ(w.line_at(x < 40 ? 40 : x, y), 1) << x << "," << y;
      }
  EXPECT_GT(red, 0);
}

TEST(MenuMarker, DrawnBesideItsLineOnlyWhileShown) {
  // Marker rows tell their own row, so a marker cut at the top edge still shows its top.
  sprite_pictures pictures = blank_pictures();
  for (int r = 0; r < pictures[spr::kurzor2].height; ++r)
    pictures[spr::kurzor2].at(0, r) = 0x00500000u + static_cast<uint32_t>(r);
  ProbeFrame p(std::move(pictures));
  const auto marker_top = [&](const tokno& w) {
    p.clear();
    w.draw(p.target);
    for (int y = 0; y < 480; ++y) {
      const uint32_t v = p.frame.at(w.x + 25, y);
      if (v >= 0x00500000u && v < 0x00500000u + 51)
        return y - static_cast<int>(v - 0x00500000u);
    }
    return INT32_MIN;
  };
  struct Case {
    int n, line;
    int32_t y;
    int top;
  } cases[] = {
      {4, 0, 100, 144}, {4, 3, 100, 287},  // offsets 44 and 187
      {5, 2, 100, 219}, {6, 5, 100, 311},
      {7, 6, 100, 319}, {7, 0, -40, -11},  // -43 + 31.78 = -11.22: truncated toward zero
  };
  for (const Case& c : cases) {
    tokno w = window_with(c.n, 200, c.y);
    w.marker_line = c.line;
    w.marker_shown = true;
    EXPECT_EQ(marker_top(w), c.top) << c.n << " lines, marker on " << c.line;
    w.marker_shown = false;
    EXPECT_EQ(marker_top(w), INT32_MIN);
  }
}

TEST(MenuMarker, ThePanelNeverShowsIt) {
  ProbeFrame p(drawing_test::corner_pictures());
  toknovhre panel;
  std::vector<ttext> lines(7, make_line("", colour_black));
  panel.set_lines(lines, true, 1);
  panel.x = 100;
  panel.y = 100;
  panel.draw(p.target, 1000, 1000);
  EXPECT_TRUE(p.find(probe_colour(spr::kurzor2)).empty());
  EXPECT_EQ(p.find(probe_colour(spr::menu)).size(), 1u);
}

TEST_F(MenuDrawing, TheLeadingSidesScoreLineIsBold) {
  struct Case {
    uint16_t plus, minus;
    int bold_line;
  } cases[] = {
      {1000, 1000, -1},                                   // equal: neither
      {1001, 1000, 3},  {999, 1000, 4}, {40000, 100, 3},  // compared unsigned: 40000 leads
      {100, 40000, 4},  {65535, 0, 3},
  };
  toknovhre panel;
  const ttext lines[] = {make_line("", colour_black),
                         make_line("", colour_black),
                         make_line("", colour_black),
                         make_line("       1: 1000", colour_green),
                         make_line("       2: 1000", colour_black),
                         make_line("", colour_black),
                         make_line("      Leave gamE", colour_black)};
  panel.set_lines(lines, false, 1);
  panel.x = 30;
  panel.y = 40;
  const std::vector<int> tops = {75, 107, 139, 171, 202, 234, 266};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.plus << " vs " << c.minus);
    ProbeFrame drawn(blank_pictures());
    panel.draw(drawn.target, c.plus, c.minus);
    ProbeFrame expected(blank_pictures());
    write_reference(expected, panel, tops, c.bold_line);
    EXPECT_TRUE(drawn.frame.pixels == expected.frame.pixels);
  }
  // Bold and regular look different, so the comparisons above tell them apart.
  ProbeFrame regular(blank_pictures()), bold(blank_pictures());
  write_reference(regular, panel, tops, -1);
  write_reference(bold, panel, tops, 3);
  EXPECT_FALSE(regular.frame.pixels == bold.frame.pixels);
}

}  // namespace
}  // namespace veltoro
