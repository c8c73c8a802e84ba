// Checks that the menu frame MENU, as the game carries it, leaves room for every text the menus
// write into it: each line, at the place the menu layout gives it, and the keyboard marker lie
// on the frame's calm inner face, clear of the moulding.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/resources.h"
#include "assets/sprite_ids.h"
#include "assets/sprite_load.h"
#include "core/bitmap32.h"
#include "view/canvas.h"

namespace veltoro {
namespace {

constexpr int text_left = 75;    // texts start this far right of the frame's left edge
constexpr int marker_left = 25;  // and the keyboard marker this far
constexpr int cell_height = 35;  // the menus' font cell
constexpr int frame_height = 286;

// The maple of the inner face keeps a good share of blue; walnut and the gilt inlay are far
// warmer (blue under half of red), also where the moulding's edge is smoothed into the panel.
bool on_panel(uint32_t pixel) {
  const int red = static_cast<int>((pixel >> 16) & 0xFF);
  const int blue = static_cast<int>(pixel & 0xFF);
  return 2 * blue >= red;
}

// The inner face: columns left..right and rows top..bottom, inclusive.
struct Face {
  int left, right, top, bottom;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Finds the inner face along the middle row and column of the frame.
Face inner_face(const Bitmap32& menu) {
  Face face{0, menu.width - 1, 0, menu.height - 1};
  const int mid_x = menu.width / 2;
  const int mid_y = menu.height / 2;
  while (face.left < mid_x && !on_panel(menu.at(face.left, mid_y)))
    ++face.left;
  while (face.right > mid_x && !on_panel(menu.at(face.right, mid_y)))
    --face.right;
  while (face.top < mid_y && !on_panel(menu.at(mid_x, face.top)))
    ++face.top;
  while (face.bottom > mid_y && !on_panel(menu.at(mid_x, face.bottom)))
    --face.bottom;
  return face;
}

Bitmap32 carried_sprite(uint8_t index) {
  return load_sprite_picture(index, find_resource(sprite_names[index]));
}

// Top of a line's text, or of the marker beside it, below the frame's top edge (window at y = 0).
int line_top(int offset, int line, int lines) {
  return static_cast<int>(offset + static_cast<double>(frame_height) * (line + 1) / (lines + 2));
}

TEST(MenuFrame, MouldingIsNarrowAndEvenAndTheFaceInsideIsPanelThroughout) {
  const Bitmap32 menu = carried_sprite(spr::menu);
  ASSERT_EQ(menu.width, 315);
  ASSERT_EQ(menu.height, frame_height);
  const Face face = inner_face(menu);
  SCOPED_TRACE("inner face " + std::to_string(face.left) + ".." + std::to_string(face.right) +
               " x " + std::to_string(face.top) + ".." + std::to_string(face.bottom));
  // The same moulding on all four sides.
  EXPECT_EQ(face.left, menu.width - 1 - face.right);
  EXPECT_EQ(face.top, menu.height - 1 - face.bottom);
  EXPECT_EQ(face.left, face.top);
  // A moulding is there, not a mere line.
  EXPECT_GE(face.left, 6);
  // No moulding colour inside the face, none outside it on the middle lines.
  int off_panel = 0;
  for (int y = face.top; y <= face.bottom; ++y)
    for (int x = face.left; x <= face.right; ++x)
      off_panel += on_panel(menu.at(x, y)) ? 0 : 1;
  EXPECT_EQ(off_panel, 0);
}

// Every text the four menu windows show, with the line it stands on and the window's line count.
struct MenuText {
  std::string text;
  int line;
  int lines;
  bool may_be_bold;  // the panel's leading score line is bold
};

std::vector<MenuText> menu_texts() {
  // Score lines: four-digit scores with a two-digit count, and a score that has run past the
  // bottom of its field (five digits) with a one-digit count. Five digits with a two-digit count
  // reach up to 311 pixels in, further than any moulding could leave free.
  std::vector<MenuText> texts = {
      {"Wanna plaY", 0, 4, false},       {"    OptionS", 1, 4, false},
      {"High scoreS", 2, 4, false},      {"  Quit to OS", 3, 4, false},
      {"  To menU", 0, 5, false},        {"To menU", 1, 6, false},
      {"      Leave gamE", 6, 7, false}, {"       1: 1000", 3, 7, true},
      {"       2: 1000", 4, 7, true},    {"       1: 1000+19", 3, 7, true},
      {"       2: 1000+19", 4, 7, true}, {"       1: 65535+9", 3, 7, true},
      {"       2: 65535+9", 4, 7, true},
  };
  for (const char* kind : {"HumaN", "RookiE", "BeginneR", "IntermediatE", "ExperT"}) {
    texts.push_back({std::string("1. ") + kind, 1, 5, false});
    texts.push_back({std::string("2. ") + kind, 3, 5, false});
  }
  for (const char* table : {"PeoplE", "RookiE", "BeginneR", "IntermediatE", "ExperT"})
    texts.push_back({std::string("  ") + table, 0, 6, false});
  for (const char* colour :
       {"BlacK", "BluE", "ReD", "MagentA", "GreeN", "CyaN", "YelloW", "WhitE"}) {
    texts.push_back({colour, 2, 5, false});
    texts.push_back({colour, 4, 5, false});
  }
  return texts;
}

// Each text's cell (its advance width by the cell height) and every pixel of its ink lie on the
// inner face.
TEST(MenuFrame, EveryMenuTextFitsOnTheInnerFace) {
  const Bitmap32 menu = carried_sprite(spr::menu);
  ASSERT_EQ(menu.height, frame_height);
  const Face face = inner_face(menu);
  for (const MenuText& item : menu_texts()) {
    for (const bool bold : {false, true}) {
      if (bold && !item.may_be_bold)
        continue;
      SCOPED_TRACE("\"" + item.text + "\"" + (bold ? " bold" : ""));
      Bitmap32 ink(menu.width, menu.height);
      for (uint32_t& p : ink.pixels)
        p = transparent_white;
      Canvas canvas(ink);
      canvas.set_font_height(cell_height);
      canvas.set_bold(bold);
      canvas.set_colour(0);
      const int top = line_top(4, item.line, item.lines);
      const int width = canvas.text_width(item.text);
      ASSERT_GT(width, 0) << "no font for the menus";
      EXPECT_TRUE(face.holds(text_left, top) && face.holds(text_left + width - 1, top) &&
                  face.holds(text_left, top + cell_height - 1) &&
                  face.holds(text_left + width - 1, top + cell_height - 1))
          << "cell " << text_left << ".." << text_left + width - 1 << " x " << top << ".."
          << top + cell_height - 1;
      canvas.text_out(text_left, top, item.text);
      int inked = 0;
      int astray = 0;
      for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
          if (ink.at(x, y) != transparent_white) {
            ++inked;
            astray += face.holds(x, y) ? 0 : 1;
          }
      EXPECT_GT(inked, 0);
      EXPECT_EQ(astray, 0);
    }
  }
}

// The keyboard marker beside any line of the three menus that show it covers only the face.
TEST(MenuFrame, KeyboardMarkerStaysOnTheInnerFace) {
  const Bitmap32 menu = carried_sprite(spr::menu);
  const Bitmap32 marker = carried_sprite(spr::kurzor2);
  ASSERT_EQ(menu.height, frame_height);
  const Face face = inner_face(menu);
  for (const int lines : {4, 5, 6}) {
    for (int line = 0; line < lines; ++line) {
      const int top = line_top(-3, line, lines);
      int astray = 0;
      for (int y = 0; y < marker.height; ++y)
        for (int x = 0; x < marker.width; ++x)
          if (marker.at(x, y) != transparent_white && !face.holds(marker_left + x, top + y))
            ++astray;
      EXPECT_EQ(astray, 0) << "marker at line " << line << " of " << lines;
    }
  }
}

}  // namespace
}  // namespace veltoro
