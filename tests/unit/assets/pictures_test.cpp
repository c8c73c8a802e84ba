// Checks the committed pictures in data/: sizes and formats, the white transparency key, and
// that every stone, ghost and cursor the board view draws lands on the board's wood.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "assets/sprite_ids.h"

namespace veltoro {
namespace {

struct Rgba8 {
  uint8_t r, g, b, a;
  bool white() const { return r == 255 && g == 255 && b == 255; }
};

// A decoded PNG: its pixels as RGBA, and whether the file carries an alpha channel.
struct Png {
  int width = 0;
  int height = 0;
  bool has_alpha = false;
  std::vector<Rgba8> pixels;
  const Rgba8& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::string data_path(const std::string& relative) {
  return std::string(VELTORO_SOURCE_DIR) + "/data/" + relative;
}

std::string upper(std::string s) {
  for (char& c : s) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return s;
}

Png load(const std::string& relative) {
  Png png;
  SDL_Surface* loaded = IMG_Load(data_path(relative).c_str());
  if (loaded == nullptr) {
    ADD_FAILURE() << "cannot read data/" << relative << ": " << IMG_GetError();
    return png;
  }
  png.has_alpha = loaded->format->Amask != 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  png.width = rgba->w;
  png.height = rgba->h;
  png.pixels.resize(static_cast<size_t>(png.width) * png.height);
  for (int y = 0; y < png.height; ++y) {
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < png.width; ++x) {
      png.pixels[static_cast<size_t>(y) * png.width + x] = {row[x * 4], row[x * 4 + 1],
                                                            row[x * 4 + 2], row[x * 4 + 3]};
    }
  }
  SDL_FreeSurface(rgba);
  return png;
}

Png sprite(int index) {
  return load(upper(sprite_names[index]) + ".png");
}

// The PNG colour type byte of the file's header chunk (2 = RGB, 6 = RGBA, 3 = palette).
int colour_type(const std::string& relative) {
  std::ifstream file(data_path(relative), std::ios::binary);
  std::vector<char> head(26);
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  return file ? static_cast<unsigned char>(head[25]) : -1;
}

// Marks every white pixel 4-connected to a seed pixel; returns the marks.
std::vector<bool> white_reached(const Png& png, std::vector<std::pair<int, int>> seeds) {
  std::vector<bool> seen(png.pixels.size(), false);
  while (!seeds.empty()) {
    const auto [x, y] = seeds.back();
    seeds.pop_back();
    if (x < 0 || y < 0 || x >= png.width || y >= png.height) {
      continue;
    }
    const size_t i = static_cast<size_t>(y) * png.width + x;
    if (seen[i] || !png.pixels[i].white()) {
      continue;
    }
    seen[i] = true;
    seeds.insert(seeds.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return seen;
}

std::vector<std::pair<int, int>> border_of(const Png& png) {
  std::vector<std::pair<int, int>> border;
  for (int x = 0; x < png.width; ++x) {
    border.push_back({x, 0});
    border.push_back({x, png.height - 1});
  }
  for (int y = 0; y < png.height; ++y) {
    border.push_back({0, y});
    border.push_back({png.width - 1, y});
  }
  return border;
}

// Number of pure white pixels not reached from the seeds (stray key pixels inside a shape).
int enclosed_white(const Png& png, std::vector<std::pair<int, int>> seeds) {
  const std::vector<bool> reached = white_reached(png, std::move(seeds));
  int count = 0;
  for (size_t i = 0; i < png.pixels.size(); ++i) {
    count += png.pixels[i].white() && !reached[i] ? 1 : 0;
  }
  return count;
}

int drawn_on_border(const Png& png) {
  int count = 0;
  for (const auto& [x, y] : border_of(png)) {
    count += png.at(x, y).white() ? 0 : 1;
  }
  return count;
}

int white_count(const Png& png) {
  return static_cast<int>(std::count_if(png.pixels.begin(), png.pixels.end(),
                                        [](const Rgba8& p) { return p.white(); }));
}

TEST(Pictures, EverySpriteHasItsSizeAndIsTruecolour) {
  for (int i = 0; i < spr::count; ++i) {
    SCOPED_TRACE(sprite_names[i]);
    const Png png = sprite(i);
    EXPECT_EQ(png.width, sprite_sizes[i].width);
    EXPECT_EQ(png.height, sprite_sizes[i].height);
    const int type = colour_type(upper(sprite_names[i]) + ".png");
    EXPECT_TRUE(type == 2 || type == 6) << "colour type " << type;
  }
}

TEST(Pictures, BackgroundAndMenuFrameHaveNoKeyWhite) {
  for (const int i : {int{spr::poz_rozm}, int{spr::menu}}) {
    SCOPED_TRACE(sprite_names[i]);
    EXPECT_EQ(white_count(sprite(i)), 0);
  }
}

// Stones, ghosts, cursors, emblems and the small decorations: a white border all round, and pure
// white only outside the outline (every white pixel reachable from the border; the board cursor's
// hole counts as outside).
TEST(Pictures, ShapesHaveWhiteOnlyOutsideTheirOutline) {
  std::vector<int> shapes;
  for (int k = 0; k < 16; ++k) {
    shapes.push_back(k);
  }
  shapes.insert(shapes.end(), {spr::kurzor1, spr::kurzor2, spr::martan, spr::tolbina, spr::znacka,
                               spr::znacka_m, spr::lienka});
  for (const int i : shapes) {
    SCOPED_TRACE(sprite_names[i]);
    const Png png = sprite(i);
    EXPECT_EQ(drawn_on_border(png), 0);
    std::vector<std::pair<int, int>> seeds = border_of(png);
    if (i == spr::kurzor1) {
      seeds.push_back({png.width / 2, png.height / 2});
    }
    EXPECT_EQ(enclosed_white(png, seeds), 0);
    // And the shape is there (the cursor's ring covers the least: about a fifth).
    EXPECT_LT(white_count(png), png.width * png.height * 7 / 8);
  }
}

// Title and logo lie on the background: white all round their border, lettering inside.
TEST(Pictures, TitleAndLogoAreKeyedOutside) {
  for (const int i : {int{spr::veltoro}, int{spr::omrel}}) {
    SCOPED_TRACE(sprite_names[i]);
    const Png png = sprite(i);
    EXPECT_EQ(drawn_on_border(png), 0);
    EXPECT_LT(white_count(png), png.width * png.height * 9 / 10);
  }
}

// Luminance in 0..255.
double luma(const Rgba8& p) {
  return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

// The anti-aliased rim of a stone or cursor must blend toward the board's wood or the shape's
// own dark rim, never toward the white key: no light fringe next to a transparent pixel.
TEST(Pictures, EdgesOfStonesAndCursorsDoNotFadeTowardWhite) {
  for (const int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, int{spr::kurzor1}}) {
    SCOPED_TRACE(sprite_names[i]);
    const Png png = sprite(i);
    double brightest = 0;
    for (int y = 1; y + 1 < png.height; ++y) {
      for (int x = 1; x + 1 < png.width; ++x) {
        const bool touches_key = png.at(x + 1, y).white() || png.at(x - 1, y).white() ||
                                 png.at(x, y + 1).white() || png.at(x, y - 1).white();
        if (!png.at(x, y).white() && touches_key) {
          brightest = std::max(brightest, luma(png.at(x, y)));
        }
      }
    }
    EXPECT_LT(brightest, 215.0);
  }
}

// The eight stone colours in their order, told apart by the average colour of each stone.
TEST(Pictures, StonesShowTheirColoursInOrder) {
  struct Mean {
    double r, g, b;
  };
  const auto mean_of = [](const Png& png) {
    Mean m{0, 0, 0};
    int n = 0;
    for (const Rgba8& p : png.pixels) {
      if (!p.white()) {
        m.r += p.r;
        m.g += p.g;
        m.b += p.b;
        ++n;
      }
    }
    return Mean{m.r / n, m.g / n, m.b / n};
  };
  for (const int base : {0, 8}) {
    std::vector<Mean> m;
    for (int k = 0; k < 8; ++k) {
      m.push_back(mean_of(sprite(base + k)));
    }
    SCOPED_TRACE(base == 0 ? "large" : "small");
    const auto hot = [](double v) { return v > 110; };
    const auto cold = [](double v) { return v < 90; };
    EXPECT_TRUE(cold(m[0].r) && cold(m[0].g) && cold(m[0].b)) << "black";
    EXPECT_TRUE(cold(m[1].r) && hot(m[1].b)) << "blue";
    EXPECT_TRUE(hot(m[2].r) && cold(m[2].g) && cold(m[2].b)) << "red";
    EXPECT_TRUE(hot(m[3].r) && cold(m[3].g) && hot(m[3].b)) << "magenta";
    EXPECT_TRUE(cold(m[4].r) && hot(m[4].g) && cold(m[4].b)) << "green";
    EXPECT_TRUE(cold(m[5].r) && hot(m[5].g) && hot(m[5].b)) << "cyan";
    EXPECT_TRUE(hot(m[6].r) && hot(m[6].g) && cold(m[6].b)) << "yellow";
    EXPECT_TRUE(m[7].r > 170 && m[7].g > 170 && m[7].b > 170) << "white";
  }
}

// R of the board view, on a position given in tenths of a pixel: to the nearest pixel, halves
// to even, but up for the cells (7, 1) and (8, 2).
int round_position(long tenths, int col, int row) {
  const long whole = tenths / 10;  // positions on the board are never negative here
  const long rest = tenths % 10;
  if (rest != 5) {
    return static_cast<int>(rest > 5 ? whole + 1 : whole);
  }
  if ((col == 7 && row == 1) || (col == 8 && row == 2)) {
    return static_cast<int>(whole + 1);
  }
  return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

TEST(Pictures, PositionRoundingFollowsTheBoardView) {
  // Board at 112: cell (1, 5) lies at 77.5 + 112 and rounds to the even 190; at 113 also 190.
  EXPECT_EQ(round_position(1120 + 151 * 5 + 20, 1, 5), 190);
  EXPECT_EQ(round_position(1130 + 151 * 5 + 20, 1, 5), 190);
  // Cell (7, 1) rounds its half up: 423 with the board at 112.
  EXPECT_EQ(round_position(1120 + 489 * 6 + 151 + 20, 7, 1), 423);
  // (1, 1) at 129, (8, 8) at 577.
  EXPECT_EQ(round_position(1120 + 151 + 20, 1, 1), 129);
  EXPECT_EQ(round_position(1120 + 489 * 7 + 151 * 8 + 20, 8, 8), 577);
}

// Draws each sprite where the board view puts it on every cell, with the board at x = 0 and at
// x = 1 (the half-pixel cells then round differently), and finds no drawn pixel over the board's
// white key.
TEST(Pictures, StonesGhostsAndCursorLieOnTheBoardInEveryCell) {
  const Png board = sprite(spr::doska);
  struct Placed {
    int sprite;
    int dx_tenths;  // offset from the lattice point
    int dy;
  };
  std::vector<Placed> placed;
  for (int k = 0; k < 8; ++k) {
    placed.push_back({spr::stone_large + k, 20, 6});
    placed.push_back({spr::stone_small + k, 90, 13});
  }
  placed.push_back({spr::kurzor1, -20, 3});
  for (const Placed& p : placed) {
    const Png s = sprite(p.sprite);
    for (const int board_x : {0, 1}) {
      for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 8; ++row) {
          const int sx = round_position(10L * board_x + 489L * (col - 1) + 151L * row + p.dx_tenths,
                                        col, row) -
                         board_x;
          const int sy = (8 - row) * 50 + p.dy;
          int over_white = 0;
          for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
              const int bx = sx + x;
              const int by = sy + y;
              const bool outside = bx < 0 || by < 0 || bx >= board.width || by >= board.height;
              if (!s.at(x, y).white() && (outside || board.at(bx, by).white())) {
                ++over_white;
              }
            }
          }
          EXPECT_EQ(over_white, 0) << sprite_names[p.sprite] << " on cell " << col << "," << row
                                   << " with the board at x = " << board_x;
        }
      }
    }
  }
}

// The board cursor can be found: drawn where the board view puts it, on an empty hollow and on a
// large stone of each colour, a fifth of its ring at least is much darker than what lies beneath
// and a fifth much lighter, so it shows on light and on dark surroundings alike.
TEST(Pictures, TheBoardCursorStandsOutOnTheWoodAndOnEveryStone) {
  const Png board = sprite(spr::doska);
  const Png cursor = sprite(spr::kurzor1);
  constexpr int col = 4, row = 4;  // board at x = 0
  const int cursor_x = round_position(489L * (col - 1) + 151L * row - 20, col, row);
  const int stone_x = round_position(489L * (col - 1) + 151L * row + 20, col, row);
  const int cursor_y = (8 - row) * 50 + 3, stone_y = (8 - row) * 50 + 6;
  for (int under = -1; under < 8; ++under) {  // -1: the empty hollow
    SCOPED_TRACE(under < 0 ? "an empty hollow" : sprite_names[spr::stone_large + under]);
    const Png stone = sprite(spr::stone_large + std::max(under, 0));
    int ring = 0, darker = 0, lighter = 0;
    for (int y = 0; y < cursor.height; ++y) {
      for (int x = 0; x < cursor.width; ++x) {
        if (cursor.at(x, y).white())
          continue;
        const int bx = cursor_x + x, by = cursor_y + y;
        Rgba8 beneath = board.at(bx, by);
        const int sx = bx - stone_x, sy = by - stone_y;
        if (under >= 0 && sx >= 0 && sy >= 0 && sx < stone.width && sy < stone.height &&
            !stone.at(sx, sy).white())
          beneath = stone.at(sx, sy);
        const double contrast = luma(cursor.at(x, y)) - luma(beneath);
        ++ring;
        darker += contrast <= -60;
        lighter += contrast >= 60;
      }
    }
    EXPECT_GE(darker, ring / 5) << "a dark line against light surroundings";
    EXPECT_GE(lighter, ring / 5) << "a light line against dark surroundings";
    EXPECT_GE(darker + lighter, ring / 2) << "half the ring stands out";
  }
}

TEST(Pictures, BoardIsWhiteOutsideItsSlabOnly) {
  const Png board = sprite(spr::doska);
  // The corners beside the leaning slab are key white, and all of the key is outside it.
  EXPECT_TRUE(board.at(0, 0).white());
  EXPECT_TRUE(board.at(board.width - 1, board.height - 1).white());
  EXPECT_EQ(enclosed_white(board, border_of(board)), 0);
  // The middle of the slab is wood.
  EXPECT_FALSE(board.at(260, 200).white());
}

// The program icons: RGBA, square, transparent corners, no key white where they are opaque.
TEST(Pictures, IconsAreSquareRgbaWithTransparentCorners) {
  std::vector<std::pair<std::string, int>> icons = {{"ICON.png", 64}};
  for (const int n : {16, 32, 48, 64, 128, 256}) {
    icons.push_back({"icons/" + std::to_string(n) + "x" + std::to_string(n) + "/veltoro.png", n});
  }
  for (const auto& [file, n] : icons) {
    SCOPED_TRACE(file);
    const Png png = load(file);
    EXPECT_EQ(png.width, n);
    EXPECT_EQ(png.height, n);
    EXPECT_TRUE(png.has_alpha);
    EXPECT_EQ(colour_type(file), 6);
    if (png.width != n || png.height != n) {
      continue;
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
      EXPECT_EQ(png.at(x, y).a, 0) << "corner " << x << "," << y;
    }
    int opaque = 0;
    for (const Rgba8& p : png.pixels) {
      if (p.a == 255) {
        ++opaque;
        EXPECT_FALSE(p.white());
      }
    }
    EXPECT_GT(opaque, n * n / 3);
  }
}

}  // namespace
}  // namespace veltoro
