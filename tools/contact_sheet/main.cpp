// Writes the artwork contact sheet: every sprite on mid-grey with its name, the program icons,
// and two mock frames composed as the game composes them (the main menu, and a match).
//   make_contact_sheet DATA_DIR OUTPUT.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "art/mask.h"
#include "contact_sheet/frame.h"

namespace {

using contact_sheet::Picture;

constexpr uint32_t mid_grey = 0x808080;
constexpr uint32_t label_colour = 0xF0F0F0;

const char* const sprite_names[28] = {
    "F0V",    "F1V",  "F2V",      "F3V",     "F4V",    "F5V",      "F6V",
    "F7V",    "F0M",  "F1M",      "F2M",     "F3M",    "F4M",      "F5M",
    "F6M",    "F7M",  "POZ_ROZM", "OMREL",   "DOSKA",  "KURZOR1",  "KURZOR2",
    "MARTAN", "MENU", "TOLBINA",  "VELTORO", "ZNACKA", "ZNACKA_M", "LIENKA"};

enum Sprite {
  kPozRozm = 16,
  kOmrel,
  kDoska,
  kKurzor1,
  kKurzor2,
  kMartan,
  kMenu,
  kTolbina,
  kVeltoro,
  kZnacka,
  kZnackaM,
  kLienka
};

// A sprite enlarged by a whole factor, pixel for pixel.
Picture enlarged(const Picture& p, int k) {
  Picture out = contact_sheet::filled(p.width * k, p.height * k, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          p.pixels[static_cast<size_t>(y / k) * p.width + x / k];
    }
  }
  return out;
}

// R of the board view: the position in tenths of a pixel rounded to the nearest whole pixel,
// halves to even, except for cells (7, 1) and (8, 2), whose halves round up.
int round_tenths(long tenths, int col, int row) {
  const long whole = tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
  const long rest = tenths - whole * 10;
  if (rest > 5) {
    return static_cast<int>(whole + 1);
  }
  if (rest < 5) {
    return static_cast<int>(whole);
  }
  if ((col == 7 && row == 1) || (col == 8 && row == 2)) {
    return static_cast<int>(whole + 1);
  }
  return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

// Left edge of a sprite drawn at the lattice point of (col, row) plus offset_tenths / 10.
int lattice_x(int board_x, int col, int row, int offset_tenths) {
  return round_tenths(10L * board_x + 489L * (col - 1) + 151L * row + offset_tenths, col, row);
}

int lattice_y(int board_y, int row, int offset) {
  return board_y + (8 - row) * 50 + offset;
}

struct Stone {
  int col, row, colour;
};

void draw_board(Picture& frame, const std::vector<Picture>& s, int bx, int by,
                const std::vector<Stone>& stones, const std::vector<Stone>& ghosts, int cursor_col,
                int cursor_row) {
  contact_sheet::draw_sprite(frame, s[kDoska], bx, by);
  for (const Stone& st : stones) {
    contact_sheet::draw_sprite(frame, s[st.colour], lattice_x(bx, st.col, st.row, 20),
                               lattice_y(by, st.row, 6));
  }
  for (const Stone& st : ghosts) {
    contact_sheet::draw_sprite(frame, s[8 + st.colour], lattice_x(bx, st.col, st.row, 90),
                               lattice_y(by, st.row, 13));
  }
  if (cursor_col > 0) {
    contact_sheet::draw_sprite(frame, s[kKurzor1], lattice_x(bx, cursor_col, cursor_row, -20),
                               lattice_y(by, cursor_row, 3));
  }
}

// A menu window as the game draws it: the frame, each line at x + 75 in a 35-pixel cell, and
// the keyboard marker at x + 25 beside the marked line.
void draw_menu(Picture& frame, const std::vector<Picture>& s, const std::string& font, int x, int y,
               const std::vector<std::pair<std::string, uint32_t>>& lines, int marker) {
  contact_sheet::draw_sprite(frame, s[kMenu], x, y);
  const int n = static_cast<int>(lines.size());
  for (int i = 0; i < n; ++i) {
    const int top = static_cast<int>((y + 4) + 286.0 * (i + 1) / (n + 2));
    contact_sheet::draw_text(frame, font, 31, lines[i].second, lines[i].first, x + 75, top);
  }
  if (marker >= 0) {
    contact_sheet::draw_sprite(frame, s[kKurzor2], x + 25,
                               static_cast<int>((y - 3) + 286.0 * (marker + 1) / (n + 2)));
  }
}

// The opening position of a match in the default colours, and a few stones of the
// demonstration match behind the menus.
const std::vector<Stone> opening = {{4, 4, 1}, {5, 5, 1}, {4, 5, 2}, {5, 4, 2}};

Picture main_menu_frame(const std::vector<Picture>& s, const std::string& font) {
  Picture frame = s[kPozRozm];
  const std::vector<Stone> demo = {{4, 4, 1}, {5, 5, 1}, {4, 5, 2}, {5, 4, 1}, {6, 4, 1},
                                   {6, 5, 2}, {6, 6, 2}, {3, 6, 1}, {5, 6, 2}};
  draw_board(frame, s, -200, 300, demo, {}, 0, 0);
  contact_sheet::draw_sprite(frame, s[kZnacka], 0, 0);
  contact_sheet::draw_sprite(frame, s[kOmrel], 20, 220);
  contact_sheet::draw_sprite(frame, s[kVeltoro], 250, 30);
  draw_menu(frame, s, font, 320, 155,
            {{"Wanna plaY", 0}, {"    OptionS", 0}, {"High scoreS", 0xFF0000}, {"  Quit to OS", 0}},
            0);
  return frame;
}

Picture match_frame(const std::vector<Picture>& s, const std::string& font) {
  Picture frame = s[kPozRozm];
  // Blue to move: the ghost on (6, 4) would turn the red stone on (5, 4).
  draw_board(frame, s, 112, 30, opening, {{6, 4, 1}, {5, 4, 1}}, 6, 4);
  draw_menu(frame, s, font, -120, -130,
            {{"", 0},
             {"", 0},
             {"", 0},
             {"       1: 1000+1", 0x008000},
             {"       2: 1000", 0},
             {"", 0},
             {"      Leave gamE", 0}},
            -1);
  return frame;
}

struct Sheet {
  Picture page;
  std::string label_font;

  void label(const std::string& text, int x, int y) {
    contact_sheet::draw_text(page, label_font, 13, label_colour, text, x, y);
  }
  // Places a sprite with its name below it; small sprites are also shown enlarged.
  void place(const Picture& p, const std::string& name, int x, int y, int zoom = 1) {
    const Picture shown = zoom > 1 ? enlarged(p, zoom) : p;
    contact_sheet::draw_sprite(page, shown, x, y);
    label(name + (zoom > 1 ? "  (x" + std::to_string(zoom) + ")" : ""), x, y + shown.height + 4);
  }
};

// Composites an RGBA icon over the sheet's grey.
Picture icon_on_grey(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  Picture out;
  if (loaded == nullptr) {
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    return out;
  }
  out = contact_sheet::filled(rgba->w, rgba->h, mid_grey);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = row + x * 4;
      const auto mixc = [&](int c) { return (c * p[3] + 128 * (255 - p[3]) + 127) / 255; };
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          (static_cast<uint32_t>(mixc(p[0])) << 16) | (static_cast<uint32_t>(mixc(p[1])) << 8) |
          static_cast<uint32_t>(mixc(p[2]));
    }
  }
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

// The opening glide 600 ms in, composed as the game composes it: every item on its straight line
// from its start to its place in the main menu, the title crossing the emblem.
Picture opening_frame(const std::vector<Picture>& s, const std::string& font) {
  const auto at = [](int from, int to, int ms, int duration) {
    return from + (to - from) * std::min(ms, duration) / duration;
  };
  constexpr int t = 600;
  Picture frame = s[kPozRozm];
  draw_board(frame, s, at(100, -200, t, 2000), at(50, 300, t, 2000), opening, {}, 0, 0);
  contact_sheet::draw_sprite(frame, s[kZnacka], at(400, 0, t, 1000), at(-168, 0, t, 1000));
  contact_sheet::draw_sprite(frame, s[kOmrel], at(-20, 20, t, 1000), at(-56, 220, t, 1000));
  contact_sheet::draw_sprite(frame, s[kVeltoro], at(100, 250, t, 1000), at(-107, 30, t, 1000));
  draw_menu(frame, s, font, at(640, 320, t, 1000), at(450, 155, t, 1000),
            {{"Wanna plaY", 0}, {"    OptionS", 0}, {"High scoreS", 0}, {"  Quit to OS", 0}}, -1);
  return frame;
}

// The crossing of title and emblem in the opening frame at twice the size.
Picture enlarged_crossing(const std::vector<Picture>& s, const std::string& font) {
  const Picture frame = opening_frame(s, font);
  constexpr int left = 140, top = 0, w = 250, h = 115, scale = 2;
  Picture out = contact_sheet::filled(w * scale, h * scale, mid_grey);
  for (int y = 0; y < h * scale; ++y) {
    for (int x = 0; x < w * scale; ++x) {
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          frame.pixels[static_cast<size_t>(top + y / scale) * frame.width + left + x / scale];
    }
  }
  return out;
}

// The board cursor on an empty hollow and on a large stone of each colour, each a piece of the
// board around cell (4, 4) shown at twice its size.
Picture cursor_strip(const std::vector<Picture>& s) {
  constexpr int piece_w = 64, piece_h = 50, scale = 2, gap = 12;
  Picture strip = contact_sheet::filled(9 * (piece_w * scale + gap), piece_h * scale, mid_grey);
  for (int under = -1; under < 8; ++under) {
    Picture board = contact_sheet::filled(s[kDoska].width, s[kDoska].height, mid_grey);
    std::vector<Stone> stones;
    if (under >= 0) {
      stones.push_back({4, 4, under});
    }
    draw_board(board, s, 0, 0, stones, {}, 4, 4);
    const int left = lattice_x(0, 4, 4, -20) - 6;
    const int top = lattice_y(0, 4, 3) - 6;
    const int strip_x = (under + 1) * (piece_w * scale + gap);
    for (int y = 0; y < piece_h * scale; ++y) {
      for (int x = 0; x < piece_w * scale; ++x) {
        strip.pixels[static_cast<size_t>(y) * strip.width + strip_x + x] =
            board.pixels[static_cast<size_t>(top + y / scale) * board.width + left + x / scale];
      }
    }
  }
  return strip;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR OUTPUT.png\n", argv[0]);
    return 2;
  }
  const std::string data = argv[1];
  if (TTF_Init() != 0) {
    return 1;
  }
  std::vector<Picture> s;
  for (const char* name : sprite_names) {
    s.push_back(contact_sheet::load_picture(data + "/" + name + ".png"));
    if (s.back().width == 0) {
      std::fprintf(stderr, "make_contact_sheet: cannot read %s.png\n", name);
      return 1;
    }
  }
  // The game's text face: the Arial metrics, which Liberation Sans shares.
  const std::string font = art::find_font("Liberation Sans");
  const std::string bold = art::find_font("Liberation Sans:bold");
  if (font.empty() || bold.empty()) {
    std::fprintf(stderr, "make_contact_sheet: no Liberation Sans\n");
    return 1;
  }

  Sheet sheet{contact_sheet::filled(1320, 2360, mid_grey), font};
  contact_sheet::draw_text(sheet.page, bold, 22, label_colour, "Veltoro artwork", 20, 12);
  sheet.label(
      "every sprite of data/ on mid-grey (white is the transparent key), the program icons, "
      "and two frames composed as the game draws them",
      220, 20);
  int y = 56;
  for (int k = 0; k < 8; ++k) {
    sheet.place(s[k], sprite_names[k], 20 + k * 160, y, 2);
  }
  y += 100;
  for (int k = 0; k < 8; ++k) {
    sheet.place(s[8 + k], sprite_names[8 + k], 20 + k * 160, y, 2);
  }
  y += 76;
  const int row3[] = {kKurzor1, kKurzor2, kMartan, kTolbina, kZnackaM, kLienka};
  for (int i = 0; i < 6; ++i) {
    sheet.place(s[row3[i]], sprite_names[row3[i]], 20 + i * 160, y, 2);
  }
  sheet.place(s[kOmrel], "OMREL", 980, y + 10);
  y += 136;
  sheet.place(s[kVeltoro], "VELTORO", 20, y);
  sheet.place(s[kZnacka], "ZNACKA", 440, y);
  sheet.place(s[kMenu], "MENU", 640, y);
  // The program icons on the sheet's grey: the small sizes under the title, 256 at the right.
  int ix = 20;
  for (const int n : {16, 32, 48, 64, 128}) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    contact_sheet::draw_opaque(sheet.page, icon_on_grey(data + "/icons/" + size + "/veltoro.png"),
                               ix, y + 286 - n - 18);
    sheet.label(size, ix, y + 286 - 14);
    ix += std::max(n, 44) + 16;
  }
  contact_sheet::draw_opaque(sheet.page, icon_on_grey(data + "/icons/256x256/veltoro.png"), 1000,
                             y + 12);
  sheet.label("icons/256x256 (ICON.png is the 64x64 one)", 1000, y + 272);
  y += 310;
  sheet.place(s[kDoska], "DOSKA", 20, y);
  sheet.place(s[kPozRozm], "POZ_ROZM", 660, y);
  y += 510;
  contact_sheet::draw_opaque(sheet.page, main_menu_frame(s, font), 20, y);
  sheet.label(
      "the main menu (board behind the menus, keyboard marker on the first line, pointer on "
      "the third)",
      20, y + 484);
  contact_sheet::draw_opaque(sheet.page, match_frame(s, font), 660, y);
  sheet.label("a match: board at (112, 30), opening stones, a ghosted move with the cursor on it",
              660, y + 484);
  y += 510;
  contact_sheet::draw_opaque(sheet.page, opening_frame(s, font), 20, y);
  sheet.label("the opening glide 600 ms in: the title crosses the emblem", 20, y + 484);
  contact_sheet::draw_opaque(sheet.page, enlarged_crossing(s, font), 660, y);
  sheet.label("where title and emblem cross, twice the size", 660, y + 234);
  y += 510;
  contact_sheet::draw_opaque(sheet.page, cursor_strip(s), 20, y);
  sheet.label("KURZOR1 on an empty hollow and on a stone of each colour (twice the size)", 20,
              y + 104);
  const bool ok = contact_sheet::save_picture(sheet.page, argv[2]);
  TTF_Quit();
  return ok ? 0 : 1;
}
