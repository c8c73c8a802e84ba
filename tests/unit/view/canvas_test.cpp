#include "view/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/font_lookup.h"
#include "assets/windows1250.h"
#include "support/alloc_counter.h"
#include "view/glyph_cache.h"

namespace veltoro {
namespace {

constexpr uint32_t background = 0x00203040u;

Bitmap32 filled_frame(uint32_t colour = background) {
  Bitmap32 frame(frame_width, frame_height);
  std::fill(frame.pixels.begin(), frame.pixels.end(), colour);
  return frame;
}

// The smallest box holding every pixel that differs from the background.
struct InkBox {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int pixels = 0;
};
InkBox ink_of(const Bitmap32& frame, uint32_t paper = background) {
  InkBox box;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.at(x, y) == paper)
        continue;
      ++box.pixels;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// The frame after drawing text with the top-left of its cell at (x, y).
Bitmap32 drawn(std::string_view text, int height, bool bold, int x, int y,
               uint32_t colour_word = 0xFFFFFFu, uint32_t paper = background) {
  Bitmap32 frame = filled_frame(paper);
  Canvas canvas(frame);
  canvas.set_font_height(height);
  canvas.set_bold(bold);
  canvas.set_colour(colour_word);
  canvas.text_out(x, y, text);
  return frame;
}

int width_of(std::string_view text, int height, bool bold) {
  Bitmap32 frame(1, 1);
  Canvas canvas(frame);
  canvas.set_font_height(height);
  canvas.set_bold(bold);
  return canvas.text_width(text);
}

std::string file_name(const std::string& path) {
  return path.substr(path.find_last_of("/\\") + 1);  // either separator, for Windows
}

TEST(FontLookup, ArialIsLiberationSansInRegularAndItsRealBoldFace) {
  const std::optional<FontFace> regular = match_font("Arial", false);
  const std::optional<FontFace> bold = match_font("Arial", true);
  ASSERT_TRUE(regular.has_value());
  ASSERT_TRUE(bold.has_value());
  EXPECT_EQ(file_name(regular->file), "LiberationSans-Regular.ttf");
  EXPECT_FALSE(regular->bold);
  EXPECT_EQ(file_name(bold->file), "LiberationSans-Bold.ttf");
  EXPECT_TRUE(bold->bold);
}

TEST(GlyphCache, CellHeightsMapToPointSizesAt72Dpi) {
  const struct {
    int cell_height, point_size;
  } cases[] = {{21, 18}, {25, 22}, {35, 31}, {1, 1}, {2, 1}, {100, 89}};
  for (const auto& c : cases)
    EXPECT_EQ(GlyphCache::point_size(c.cell_height), c.point_size) << c.cell_height;
}

TEST(TextWidth, WannaPlayAtCellHeight35IsBetween160And175Pixels) {
  const int width = width_of("Wanna plaY", 35, false);
  EXPECT_GE(width, 160);
  EXPECT_LE(width, 175);
}

TEST(TextWidth, BoldIsWiderThanRegular) {
  for (int height : {21, 25, 35}) {
    // Digits are not in the list: both faces give them the same width, so columns line up.
    for (const char* text : {"Wanna plaY", "High scoreS", "  Quit to OS"}) {
      EXPECT_GT(width_of(text, height, true), width_of(text, height, false))
          << text << " at " << height;
    }
  }
}

TEST(TextWidth, IsTheSumOfTheLettersWithoutKerningAndDrawingAgrees) {
  for (const char* text : {"AVAWAY To", "Wanna plaY", "  Quit to OS"}) {
    SCOPED_TRACE(text);
    const std::string_view whole(text);
    int sum = 0;
    Bitmap32 letter_by_letter = filled_frame();
    Canvas canvas(letter_by_letter);
    canvas.set_colour(0xFFFFFFu);
    for (size_t i = 0; i < whole.size(); ++i) {
      canvas.text_out(50 + sum, 60, whole.substr(i, 1));
      sum += canvas.text_width(whole.substr(i, 1));
    }
    EXPECT_EQ(canvas.text_width(whole), sum);
    EXPECT_EQ(drawn(whole, 35, false, 50, 60).pixels, letter_by_letter.pixels);
  }
}

TEST(TextWidth, EmptyTextIsZeroAndDrawsNothing) {
  EXPECT_EQ(width_of("", 35, false), 0);
  EXPECT_EQ(ink_of(drawn("", 35, false, 10, 10)).pixels, 0);
}

struct Placement {
  int height;
  bool bold;
  int x, y;
};
void PrintTo(const Placement& p, std::ostream* out) {
  *out << "cell " << p.height << (p.bold ? " bold" : " regular") << " at (" << p.x << ", " << p.y
       << ")";
}

class TextPlacement : public testing::TestWithParam<Placement> {};

TEST_P(TextPlacement, InkLiesInsideTheCellAtTheRequestedCorner) {
  const Placement p = GetParam();
  // Capitals, descenders and Windows-1250 accents above capitals (Š, Á, Č).
  for (std::string_view text : {"Wanna plaY", "High scoreS", "\x8A\xC1gy\xC8q"}) {
    SCOPED_TRACE(std::string(text));
    const int width = width_of(text, p.height, p.bold);
    const InkBox ink = ink_of(drawn(text, p.height, p.bold, p.x, p.y));
    ASSERT_GT(ink.pixels, 0);
    EXPECT_GE(ink.left, p.x);
    EXPECT_LE(ink.left, p.x + 3);
    EXPECT_LE(ink.right, p.x + width);
    EXPECT_GE(ink.right, p.x + width - 4);
    EXPECT_GE(ink.top, p.y);
    EXPECT_LE(ink.top, p.y + p.height / 3);
    EXPECT_LE(ink.bottom, p.y + p.height - 1);
    EXPECT_GE(ink.bottom, p.y + p.height / 2);
  }
}

TEST_P(TextPlacement, MovingTheCornerMovesTheInkByTheSameAmount) {
  const Placement p = GetParam();
  const InkBox here = ink_of(drawn("High scoreS", p.height, p.bold, p.x, p.y));
  const InkBox there = ink_of(drawn("High scoreS", p.height, p.bold, p.x + 7, p.y + 3));
  EXPECT_EQ(there.left, here.left + 7);
  EXPECT_EQ(there.top, here.top + 3);
  EXPECT_EQ(there.right, here.right + 7);
  EXPECT_EQ(there.bottom, here.bottom + 3);
  EXPECT_EQ(there.pixels, here.pixels);
}

INSTANTIATE_TEST_SUITE_P(CellHeightsInUse, TextPlacement,
                         testing::Values(Placement{21, false, 100, 50}, Placement{21, true, 0, 0},
                                         Placement{25, false, 317, 200},
                                         Placement{25, true, 40, 401}, Placement{35, false, 0, 0},
                                         Placement{35, true, 250, 120},
                                         Placement{35, false, 401, 433}));

TEST(TextOut, ColourWordHasRedInTheLowByteAndBlendsOverWhatIsThere) {
  const struct {
    uint32_t colour_word;
    uint32_t pixel;
  } cases[] = {{0x0000FFu, 0x00FF0000u},  // red
               {0x008000u, 0x00008000u},  // green
               {0xFF0000u, 0x000000FFu},  // blue
               {0x000000u, 0x00000000u},  // black
               {0x80C0E0u, 0x00E0C080u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour_word);
    const Bitmap32 frame = drawn("Wanna plaY", 35, true, 20, 20, c.colour_word);
    int full = 0, partial = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const uint32_t p = frame.at(x, y);
        if (p == background)
          continue;
        ASSERT_EQ(p >> 24, 0u);
        if (p == c.pixel) {
          ++full;
          continue;
        }
        ++partial;
        for (int shift : {0, 8, 16}) {  // every channel lies between paper and ink
          const uint32_t got = (p >> shift) & 0xFF;
          const uint32_t from = (background >> shift) & 0xFF;
          const uint32_t to = (c.pixel >> shift) & 0xFF;
          EXPECT_GE(got, std::min(from, to));
          EXPECT_LE(got, std::max(from, to));
        }
      }
    }
    EXPECT_GT(full, 100);    // the stems are solid
    EXPECT_GT(partial, 50);  // the edges are smoothed
  }
}

TEST(TextOut, LeavesThePixelsBetweenTheLettersAsTheyWere) {
  Bitmap32 frame = filled_frame();
  for (int x = 0; x < frame.width; ++x)
    frame.at(x, 40) = 0x00FFFFFFu ^ static_cast<uint32_t>(x);  // a line the text crosses
  const Bitmap32 before = frame;
  Canvas canvas(frame);
  canvas.set_colour(0x0000FFu);
  canvas.text_out(10, 20, "|   |");  // the bars are far apart; the spaces hold no ink
  const int bar = canvas.text_width("|");
  const int gap_from = 10 + bar + 2;
  const int gap_to = 10 + canvas.text_width("|   ") - 2;
  for (int y = 0; y < frame.height; ++y)
    for (int x = gap_from; x < gap_to; ++x)
      ASSERT_EQ(frame.at(x, y), before.at(x, y)) << x << "," << y;
  EXPECT_GT(ink_of(frame).pixels, ink_of(before).pixels);
}

TEST(TextOut, IsClippedToTheTargetAtEveryEdge) {
  const int rx = 200, ry = 200;
  const Bitmap32 reference = drawn("Wanna plaY", 35, false, rx, ry);
  const struct {
    int x, y;
  } places[] = {{-30, 200}, {200, -20}, {560, 200}, {200, 460}, {-60, -25}, {580, 455}};
  for (const auto& at : places) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    const Bitmap32 frame = drawn("Wanna plaY", 35, false, at.x, at.y);
    int compared_ink = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const int sx = x - at.x + rx;
        const int sy = y - at.y + ry;
        const bool inside = sx >= 0 && sx < frame.width && sy >= 0 && sy < frame.height;
        const uint32_t expected = inside ? reference.at(sx, sy) : background;
        ASSERT_EQ(frame.at(x, y), expected) << x << "," << y;
        compared_ink += expected != background;
      }
    }
    EXPECT_GT(compared_ink, 0);
  }
}

TEST(TextOut, FarOutsideTheTargetDrawsNothing) {
  const struct {
    int x, y;
  } places[] = {{-100000, 10}, {10, 100000},      {640, 10},          {10, 480},
                {10, -35},     {INT_MAX - 5, 10}, {INT_MIN, INT_MIN}, {INT_MIN + 10, 100}};
  for (const auto& at : places)
    EXPECT_EQ(ink_of(drawn("Wanna plaY", 35, false, at.x, at.y)).pixels, 0) << at.x << "," << at.y;
}

TEST(TextOut, CachedTextIsDrawnAndMeasuredWithoutAllocating) {
  Bitmap32 frame = filled_frame();
  Canvas canvas(frame);
  auto draw_lines = [&canvas] {
    canvas.set_font_height(35);
    canvas.set_bold(false);
    canvas.text_out(10, 10, "Wanna plaY");
    canvas.set_font_height(21);
    canvas.set_bold(true);
    canvas.text_out(10, 60, "Kolo \x9A\xE1");
    return canvas.text_width("Kolo \x9A\xE1") + canvas.text_width("Kolo");
  };
  const int first = draw_lines();
  AllocationCounter allocations;
  const int again = draw_lines();
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_EQ(again, first);
}

TEST(Windows1250, BytesBecomeTheirLetters) {
  const Windows1250 code_page;
  const struct {
    uint8_t byte;
    char32_t letter;
  } cases[] = {{0x41, U'A'},      {0x7A, U'z'},     {0x20, U' '}, {0x9A, U'š'}, {0xE1, U'á'},
               {0x8A, U'Š'},      {0xE8, U'č'},     {0xC8, U'Č'}, {0x9E, U'ž'}, {0x8E, U'Ž'},
               {0xBE, U'ľ'},      {0xBC, U'Ľ'},     {0xE5, U'ĺ'}, {0xF4, U'ô'}, {0xF2, U'ň'},
               {0x9D, U'ť'},      {0xEF, U'ď'},     {0xF8, U'ř'}, {0xEC, U'ě'}, {0xF9, U'ů'},
               {0xB3, U'ł'},      {0xB9, U'ą'},     {0xF5, U'ő'}, {0xFB, U'ű'}, {0x80, U'€'},
               {0xA0, U'\u00A0'}, {0xFF, U'\u02D9'}};
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<uint32_t>(code_page[c.byte]), static_cast<uint32_t>(c.letter))
        << std::hex << int{c.byte};
}

TEST(Windows1250, BytesWithoutALetterGiveZero) {
  const Windows1250 code_page;
  for (uint8_t byte : {0x00, 0x81, 0x83, 0x88, 0x90, 0x98})
    EXPECT_EQ(static_cast<uint32_t>(code_page[byte]), 0u) << std::hex << int{byte};
}

// The ink of code point in the Liberation Sans face at cell height 35, as SDL_ttf renders it
// alone, cropped to its box; coverage values 0..255.
std::vector<std::vector<int>> font_ink(char32_t code_point, bool bold) {
  EXPECT_EQ(TTF_Init(), 0);
  const std::optional<FontFace> face = match_font("Arial", bold);
  TTF_Font* font = TTF_OpenFontIndexDPI(face->file.c_str(), 31, face->index, 72, 72);
  EXPECT_NE(font, nullptr);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, code_point, SDL_Color{255, 255, 255, 255});
  std::vector<std::vector<int>> rows;
  for (int y = 0; y < s->h; ++y) {
    std::vector<int> row;
    for (int x = 0; x < s->w; ++x)
      row.push_back(static_cast<int>(
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] >>
          24));
    rows.push_back(row);
  }
  SDL_FreeSurface(s);
  TTF_CloseFont(font);
  TTF_Quit();
  return rows;
}

// The coverage of a white-on-black frame, cropped to its ink.
std::vector<std::vector<int>> frame_ink(const Bitmap32& frame, const InkBox& box) {
  std::vector<std::vector<int>> rows;
  for (int y = box.top; y <= box.bottom; ++y) {
    std::vector<int> row;
    for (int x = box.left; x <= box.right; ++x)
      row.push_back(static_cast<int>(frame.at(x, y) & 0xFF));
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::vector<int>> cropped(std::vector<std::vector<int>> rows) {
  auto empty_row = [](const std::vector<int>& r) {
    return std::all_of(r.begin(), r.end(), [](int v) { return v == 0; });
  };
  while (!rows.empty() && empty_row(rows.front()))
    rows.erase(rows.begin());
  while (!rows.empty() && empty_row(rows.back()))
    rows.pop_back();
  auto empty_column = [&rows](size_t x) {
    return std::all_of(rows.begin(), rows.end(),
                       [x](const std::vector<int>& r) { return r[x] == 0; });
  };
  while (!rows.empty() && !rows[0].empty() && empty_column(rows[0].size() - 1))
    for (auto& r : rows)
      r.pop_back();
  while (!rows.empty() && !rows[0].empty() && empty_column(0))
    for (auto& r : rows)
      r.erase(r.begin());
  return rows;
}

TEST(TextOut, Windows1250BytesShowTheGlyphsOfTheirLetters) {
  const struct {
    const char* text;
    char32_t letter;
    const char* base;  // the same letter without its accent
  } cases[] = {{"\x9A", U'š', "s"}, {"\xE1", U'á', "a"}, {"\x8A", U'Š', "S"}, {"\xE8", U'č', "c"},
               {"\x9E", U'ž', "z"}, {"\xE5", U'ĺ', "l"}, {"\xF4", U'ô', "o"}, {"\xC8", U'Č', "C"}};
  for (bool bold : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.base << (bold ? " bold" : ""));
      const Bitmap32 frame = drawn(c.text, 35, bold, 100, 100, 0xFFFFFFu, 0);
      const InkBox ink = ink_of(frame, 0);
      ASSERT_GT(ink.pixels, 0);
      EXPECT_EQ(frame_ink(frame, ink), cropped(font_ink(c.letter, bold)));
      // The accent sits above the plain letter, which otherwise looks the same.
      const InkBox plain = ink_of(drawn(c.base, 35, bold, 100, 100, 0xFFFFFFu, 0), 0);
      EXPECT_LT(ink.top, plain.top);
      EXPECT_GT(ink.pixels, plain.pixels);

      EXPECT_EQ(width_of(c.text, 35, bold), [&] {
        TTF_Init();
        const std::optional<FontFace> face = match_font("Arial", bold);
        TTF_Font* font = TTF_OpenFontIndexDPI(face->file.c_str(), 31, face->index, 72, 72);
        int advance = -1;
        TTF_GlyphMetrics32(font, c.letter, nullptr, nullptr, nullptr, nullptr, &advance);
        TTF_CloseFont(font);
        TTF_Quit();
        return advance;
      }());
    }
  }
}

TEST(Canvas, WithoutAFontTextDrawsNothingAndMeasuresZero) {
  testing::internal::CaptureStderr();
  auto fonts =
      std::make_unique<GlyphCache>(FontFace{"/nonexistent/font.ttf", 0, false}, std::nullopt);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_FALSE(fonts->has_font());
  Bitmap32 frame = filled_frame();
  Canvas canvas(frame, std::move(fonts));
  for (bool bold : {false, true}) {
    canvas.set_bold(bold);
    canvas.text_out(10, 10, "Wanna plaY");
    EXPECT_EQ(canvas.text_width("Wanna plaY"), 0);
  }
  EXPECT_EQ(ink_of(frame).pixels, 0);
}

TEST(Canvas, LettersStillToComeAreTakenOnceWhenTextIsFirstMeasuredOrDrawn) {
  for (const bool measure_first : {true, false}) {
    SCOPED_TRACE(measure_first ? "measured first" : "drawn first");
    int taken = 0;
    Bitmap32 frame = filled_frame();
    Canvas canvas(frame, [&] {
      ++taken;
      return std::make_unique<GlyphCache>();
    });
    canvas.set_font_height(35);
    canvas.set_bold(true);
    EXPECT_EQ(taken, 0) << "made and set without the letters";
    if (measure_first) {
      EXPECT_EQ(canvas.text_width("Wanna plaY"), width_of("Wanna plaY", 35, true));
    }
    canvas.set_colour(0xFFFFFFu);
    canvas.text_out(50, 60, "Wanna plaY");
    EXPECT_EQ(canvas.text_width("Wanna plaY"), width_of("Wanna plaY", 35, true));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(frame.pixels, drawn("Wanna plaY", 35, true, 50, 60).pixels);
  }
}

TEST(Canvas, WithoutABoldFaceBoldTextIsDrawnRegular) {
  testing::internal::CaptureStderr();
  auto fonts = std::make_unique<GlyphCache>(match_font("Arial", false), std::nullopt);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  Bitmap32 frame = filled_frame();
  Canvas canvas(frame, std::move(fonts));
  canvas.set_bold(true);
  EXPECT_EQ(canvas.text_width("Wanna plaY"), width_of("Wanna plaY", 35, false));
}

}  // namespace
}  // namespace veltoro
