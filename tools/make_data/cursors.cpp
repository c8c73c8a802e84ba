#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {
namespace {

// KURZOR1: a ring just outside a large stone, a bright golden band between two dark lines, so
// it stands out on the dark wood, on an empty hollow and on a stone of any colour (the dark lines
// against light stones, the bright band against dark ones). The game draws it 4 px left of and
// 3 px above the stone's picture, so the ring's centre is the stone's centre.
bool make_board_cursor(const std::string& dir) {
  art::Raster out(52, 38);
  constexpr double cx = 26.0;
  constexpr double cy = 19.0;
  art::render(out, [](double x, double y) -> art::Rgba {
    const double outer = art::ellipse_distance(x, y, cx, cy, 25.4, 18.3);
    const double inner = art::ellipse_distance(x, y, cx, cy, 20.6, 14.4);
    if (outer > 0.0 || inner < 0.0) {
      return {};
    }
    // Across the ring: 0 at its inside edge, 1 at its outside edge.
    const double across = art::saturate(inner / (inner - outer));
    const double band =
        art::smoothstep(0.18, 0.34, across) * (1.0 - art::smoothstep(0.66, 0.82, across));
    // The band is a rounded tube lit from above; the dark lines are nearly black.
    const double bulge = std::sin(art::saturate((across - 0.26) / 0.48) * std::numbers::pi);
    const double up = -(y - cy) / 18.3;
    const double light = 0.78 + 0.14 * bulge + 0.10 * std::max(0.0, up) * bulge;
    const art::Rgba dark{0.07f, 0.05f, 0.04f, 1.0f};
    const art::Rgba bright{static_cast<float>(std::min(1.0, 1.0 * light)),
                           static_cast<float>(std::min(1.0, 0.84 * light)),
                           static_cast<float>(std::min(1.0, 0.30 * light)), 1.0f};
    return art::mix(dark, bright, static_cast<float>(band));
  });
  return art::save_keyed(out, dir + "/KURZOR1.png", art::rgb255(18, 13, 10));
}

// KURZOR2: a soft orange blossom of five rounded petals around a golden heart, the keyboard
// marker beside a menu line.
bool make_menu_marker(const std::string& dir) {
  art::Raster out(47, 51);
  constexpr double cx = 23.5;
  constexpr double cy = 25.5;
  art::render(out, [](double x, double y) -> art::Rgba {
    const double dx = x - cx;
    const double dy = y - cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double angle = std::atan2(dx, -dy);  // 0 points up
    // Distance to the nearest petal axis, in angle.
    const double sector = 2.0 * std::numbers::pi / 5.0;
    const double a = std::remainder(angle, sector);
    // Petal outline: a rounded lobe, widest two thirds of the way out.
    const double reach = 21.5 * (0.62 + 0.38 * std::pow(std::cos(a * 2.5), 0.6));
    if (r > reach) {
      return {};
    }
    const double along = r / reach;
    const double heart = 1.0 - art::smoothstep(4.5, 6.5, r);
    // Petals: deep orange at the base, lighter toward the rim, a soft crease along the middle
    // and a darker notch between the petals.
    const double crease = std::exp(-std::pow(a * r / 1.6, 2.0)) * art::smoothstep(0.3, 0.8, along);
    const double between = art::smoothstep(0.8, 1.0, std::abs(a) / (sector / 2.0));
    const double lit = 0.5 - 0.5 * (dx * 0.6 + dy * 0.8) / (r + 1e-9);
    double pr = 0.92 + 0.07 * along;
    double pg = 0.36 + 0.22 * along + 0.08 * lit;
    double pb = 0.05 + 0.16 * along * along;
    const double shade = (1.0 - 0.14 * crease) * (1.0 - 0.22 * between) * (0.9 + 0.14 * lit);
    pr *= shade;
    pg *= shade;
    pb *= shade;
    // Heart: a golden dome with a darker ring around it.
    const double ring = std::exp(-std::pow((r - 6.3) / 1.0, 2.0));
    const double hr = 0.98 - 0.1 * (r / 6.0);
    const double hg = 0.78 - 0.25 * (r / 6.0) + 0.15 * lit;
    const double hb = 0.22;
    auto c = art::mix(
        art::Rgba{static_cast<float>(pr), static_cast<float>(pg), static_cast<float>(pb), 1.0f},
        art::Rgba{static_cast<float>(hr), static_cast<float>(hg), static_cast<float>(hb), 1.0f},
        static_cast<float>(heart));
    return art::scaled(c, static_cast<float>(1.0 - 0.25 * ring));
  });
  return art::save_keyed(out, dir + "/KURZOR2.png", art::rgb255(214, 112, 30));
}

}  // namespace

bool make_cursors(const std::string& dir) {
  return make_board_cursor(dir) && make_menu_marker(dir);
}

}  // namespace make_data
