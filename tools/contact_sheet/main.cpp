// Writes the artwork contact sheet: every sprite on mid-grey with its name, the program icons,
// and three frames the game composes (the opening glide where the title crosses the emblem, the
// main menu, and a match).
//   make_contact_sheet DATA_DIR OUTPUT.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "art/mask.h"
#include "assets/sprite_ids.h"
#include "contact_sheet/frame.h"
#include "contact_sheet/game_frames.h"

namespace {

using contact_sheet::Picture;

constexpr uint32_t mid_grey = 0x808080;
constexpr uint32_t label_colour = 0xF0F0F0;

// A sprite enlarged by a whole factor, pixel for pixel.
Picture enlarged(const Picture& p, int k) {
  Picture out = contact_sheet::filled(p.width * k, p.height * k, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          p.pixels[static_cast<size_t>(y / k) * p.width + x / k];
  return out;
}

struct Sheet {
  Picture page;
  std::string label_font;

  void label(const std::string& text, int x, int y) {
    contact_sheet::draw_text(page, label_font, 13, label_colour, text, x, y);
  }
  // Places a sprite with its name below it; small sprites are shown enlarged.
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

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR OUTPUT.png\n", argv[0]);
    return 2;
  }
  const std::string data = argv[1];
  if (TTF_Init() != 0) {
    return 1;
  }
  const std::vector<contact_sheet::NamedSprite> s = contact_sheet::game_sprites();
  const contact_sheet::GameFrames frames = contact_sheet::compose_game_frames();
  if (frames.main_menu.width == 0 || frames.match.width == 0 || frames.crossing.width == 0) {
    std::fprintf(stderr, "make_contact_sheet: the game composed no frames\n");
    return 1;
  }
  const auto place = [&](auto& sheet, uint8_t sprite, int x, int y, int zoom = 1) {
    sheet.place(s[sprite].picture, s[sprite].name, x, y, zoom);
  };
  // The game's text face: the Arial metrics, which Liberation Sans shares.
  const std::string font = art::find_font("Liberation Sans");
  const std::string bold = art::find_font("Liberation Sans:bold");
  if (font.empty() || bold.empty()) {
    std::fprintf(stderr, "make_contact_sheet: no Liberation Sans\n");
    return 1;
  }

  using namespace veltoro;
  Sheet sheet{contact_sheet::filled(1320, 2360, mid_grey), font};
  contact_sheet::draw_text(sheet.page, bold, 22, label_colour, "Veltoro artwork", 20, 12);
  sheet.label(
      "every sprite on mid-grey (white is the transparent key), the program icons, and three "
      "frames the game composes",
      220, 20);
  int y = 56;
  for (uint8_t k = 0; k < 8; ++k)
    place(sheet, static_cast<uint8_t>(spr::stone_large + k), 20 + k * 160, y, 2);
  y += 100;
  for (uint8_t k = 0; k < 8; ++k)
    place(sheet, static_cast<uint8_t>(spr::stone_small + k), 20 + k * 160, y, 2);
  y += 76;
  const uint8_t row3[] = {spr::kurzor1, spr::kurzor2,  spr::martan,
                          spr::tolbina, spr::znacka_m, spr::lienka};
  for (int i = 0; i < 6; ++i)
    place(sheet, row3[i], 20 + i * 160, y, 2);
  place(sheet, spr::omrel, 980, y + 10);
  y += 136;
  place(sheet, spr::veltoro, 20, y);
  place(sheet, spr::znacka, 440, y);
  place(sheet, spr::menu, 640, y);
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
  place(sheet, spr::doska, 20, y);
  place(sheet, spr::poz_rozm, 660, y);
  y += 510;
  contact_sheet::draw_opaque(sheet.page, frames.main_menu, 20, y);
  sheet.label(
      "the main menu (board behind the menus, keyboard marker on the first line, pointer on "
      "the third)",
      20, y + 484);
  contact_sheet::draw_opaque(sheet.page, frames.match, 660, y);
  sheet.label("a match: the opening stones, a ghosted move with the board cursor on it", 660,
              y + 484);
  y += 500;
  contact_sheet::draw_opaque(sheet.page, frames.crossing, 20, y);
  sheet.label("the opening glide, where the title crosses the emblem most", 20, y + 484);
  contact_sheet::draw_opaque(sheet.page, frames.crossing_detail, 660, y);
  sheet.label("where title and emblem cross, twice the size", 660, y + 234);
  y += 510;
  int cx = 20;
  for (const Picture& view : frames.cursor_views) {
    contact_sheet::draw_opaque(sheet.page, view, cx, y);
    cx += view.width + 12;
  }
  sheet.label("KURZOR1 on an empty hollow and on a stone of each colour (twice the size)", 20,
              y + 104);
  const bool ok = contact_sheet::save_picture(sheet.page, argv[2]);
  TTF_Quit();
  return ok ? 0 : 1;
}
