#include <algorithm>
#include <cmath>
#include <string>

#include "art/mask.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {
namespace {

// Renders text letter by letter with extra spacing; returns the x after the last letter.
int spaced_text(art::Mask& into, const std::string& font, int size, const std::string& text, int x,
                int y, int spacing) {
  for (const char letter : text) {
    const std::string one(1, letter);
    art::render_text(into, font, size, one, x, y);
    x += art::text_size(font, size, one).first + spacing;
  }
  return x - spacing;
}

// Paints a mask in one colour over the picture.
void paint(art::Raster& out, const art::Mask& mask, art::Rgba colour) {
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      out.blend(x, y, colour, mask.get(x, y));
    }
  }
}

}  // namespace

// OMREL: the maker's logo, a teal tile holding an orange stone on its orbit, followed by the
// name in spaced capitals.
bool make_logo(const std::string& dir) {
  constexpr int w = 250;
  constexpr int h = 31;
  const std::string bold = art::find_font("Liberation Sans:bold");
  const std::string regular = art::find_font("Liberation Sans");
  if (bold.empty() || regular.empty()) {
    return false;
  }
  art::Raster out(w, h);
  // The tile.
  art::render(out, [](double x, double y) -> art::Rgba {
    const double d = art::rounded_box_distance(x, y, 15.5, 15.5, 14.5, 14.5, 6.0);
    if (d > 0.0) {
      return {};
    }
    const double t = y / 31.0;
    art::Rgba c =
        art::mix(art::rgb255(26, 128, 140), art::rgb255(14, 74, 90), static_cast<float>(t));
    // The orbit: a thin pale ring, and the stone on it.
    const double ring = std::abs(art::ellipse_distance(x, y, 15.5, 15.5, 10.0, 6.0));
    c = art::mix(c, art::rgb255(190, 226, 226),
                 static_cast<float>(0.8 * (1.0 - art::smoothstep(0.35, 1.0, ring))));
    const double stone = std::hypot(x - 15.5, y - 15.5);
    if (stone < 6.0) {
      const double hi = std::hypot(x - 13.8, y - 13.6);
      const double k = 1.0 - 0.35 * art::smoothstep(2.0, 6.0, stone);
      c = art::mix(art::rgb255(252, 150, 40), art::rgb255(255, 226, 170),
                   static_cast<float>(1.0 - art::smoothstep(0.0, 2.4, hi)));
      c = art::scaled(c, static_cast<float>(k));
      c.a = static_cast<float>(art::saturate(6.0 - stone));
    }
    const double bevel = art::smoothstep(-1.6, 0.0, d);
    return art::mix(c, art::rgb255(10, 52, 62), static_cast<float>(0.6 * bevel));
  });
  art::Mask name(w, h);
  const int after = spaced_text(name, bold, 22, "OMREL", 38, 3, 3);
  art::Mask games(w, h);
  spaced_text(games, regular, 13, "GAMES", after + 10, 11, 4);
  paint(out, name, art::rgb255(40, 48, 62));
  paint(out, games, art::rgb255(18, 104, 118));
  return art::save_keyed(out, dir + "/OMREL.png", background_grey);
}

}  // namespace make_data
