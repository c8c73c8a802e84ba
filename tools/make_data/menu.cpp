#include <algorithm>
#include <cmath>
#include <string>

#include "art/noise.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {
namespace {

constexpr int menu_width = 315;
constexpr int menu_height = 286;
// The moulding's width on every side: the menus' texts start 75 pixels in and the longest one
// ends 303 pixels in, so the panel between the mouldings must reach at least that far.
constexpr double frame_width = 10.0;

// Dark walnut for the moulding, along the grain (u) and across it (v).
art::Rgba walnut(double u, double v) {
  const double wave = 4.0 * art::fractal_noise(u * 0.01, v * 0.05, 3, 61);
  const double t = (v + wave) / 3.1;
  const double phase = t - std::floor(t);
  const double ring = std::pow(art::smoothstep(0.3, 0.97, phase), 2.0);
  const double fibre = art::fractal_noise(u * 0.04, v * 0.45, 2, 67);
  const double k = art::saturate(0.30 * ring + 0.35 * std::max(0.0, fibre - 0.45));
  return art::mix(art::rgb255(128, 78, 42), art::rgb255(82, 46, 24), static_cast<float>(k));
}

// Pale maple for the inset panel: a calm, low-contrast grain so that text reads on it.
art::Rgba maple(double u, double v) {
  const double wave = 10.0 * art::fractal_noise(u * 0.004, v * 0.015, 3, 71);
  const double t = (v + wave) / 7.0;
  const double phase = t - std::floor(t);
  const double ring = std::pow(art::smoothstep(0.3, 0.97, phase), 3.0);
  const double fibre = art::fractal_noise(u * 0.03, v * 0.7, 2, 73);
  const double k = art::saturate(0.22 * ring + 0.16 * std::max(0.0, fibre - 0.45));
  return art::mix(panel_light, art::rgb255(210, 176, 122), static_cast<float>(k));
}

// Height of the moulding across its width (t = 0 at the outer edge): a rounded outer bead, a
// flat, and a bevel falling toward the panel. The profile is drawn for a 17-pixel moulding and
// scaled to the frame's width, heights with it, so the slopes and their light stay the same.
double moulding_height(double t) {
  constexpr double scale = frame_width / 17.0;
  const double u = t / scale;
  double h = 0;
  if (u < 4.0) {
    const double q = (u - 4.0) / 4.0;
    h = 3.0 * std::sqrt(std::max(0.0, 1.0 - q * q));
  } else if (u < 10.0) {
    h = 3.0 - 0.1 * (u - 4.0);
  } else {
    h = 2.4 - 2.4 * art::smoothstep(10.0, 17.0, u);
  }
  return scale * h;
}

}  // namespace

// The menu frame: a mitred walnut moulding lit from the upper left around a recessed maple
// panel. It covers its whole rectangle (the game draws no transparency into a menu).
bool make_menu(const std::string& dir) {
  art::Raster out(menu_width, menu_height);
  art::render(
      out,
      [](double x, double y) -> art::Rgba {
        const double left = x;
        const double right = menu_width - x;
        const double top = y;
        const double bottom = menu_height - y;
        const double t = std::min({left, right, top, bottom});
        if (t < frame_width) {
          // Which side of the mitred frame: the nearest edge; its inward direction and the grain.
          double in_x = 0, in_y = 0, along = 0, across = t;
          if (t == top) {
            in_y = 1;
            along = x;
          } else if (t == bottom) {
            in_y = -1;
            along = x + 400;
          } else if (t == left) {
            in_x = 1;
            along = y + 800;
          } else {
            in_x = -1;
            along = y + 1200;
          }
          const double slope = (moulding_height(t + 0.25) - moulding_height(t - 0.25)) / 0.5;
          // The surface faces against its rise; the light comes from the upper left.
          const double face_x = -in_x * slope;
          const double face_y = -in_y * slope;
          const double lit = face_x * -0.6 + face_y * -0.8;
          double k = 0.92 + 0.75 * std::clamp(lit, -1.0, 1.0);
          // The mitre joints show as fine dark lines on the diagonals.
          // (Only at the corners, where both edges are within the moulding's width.)
          double mitre = frame_width;
          for (const double a : {left, right}) {
            for (const double b : {top, bottom}) {
              if (a < frame_width && b < frame_width) {
                mitre = std::min(mitre, std::abs(a - b));
              }
            }
          }
          k *= 0.75 + 0.25 * art::smoothstep(0.0, 0.9, mitre);
          // A dark line at the outer edge and where the moulding meets the panel.
          k *= 0.6 + 0.4 * art::smoothstep(0.0, 1.2, t);
          art::Rgba c = art::scaled(walnut(along, across * 1.3), static_cast<float>(k));
          // A fine gilt inlay where the moulding meets the panel.
          const double inlay = std::exp(-std::pow((t - (frame_width - 1.4)) / 0.7, 2.0));
          c = art::mix(c,
                       art::scaled(art::rgb255(214, 170, 80), static_cast<float>(0.85 + 0.3 * lit)),
                       static_cast<float>(0.8 * inlay));
          c.a = 1.0f;
          return c;
        }
        // The recessed panel: shadow cast by the moulding along its upper and left sides, a little
        // reflected light along the lower and right sides.
        const double shadow = std::max(1.0 - art::smoothstep(0.0, 5.0, top - frame_width),
                                       1.0 - art::smoothstep(0.0, 4.5, left - frame_width));
        const double glow = std::max(1.0 - art::smoothstep(0.0, 3.0, bottom - frame_width),
                                     1.0 - art::smoothstep(0.0, 3.0, right - frame_width));
        const double light = 1.02 - 0.05 * (y / menu_height) - 0.03 * (x / menu_width);
        art::Rgba c = maple(x, y);
        c = art::scaled(c, static_cast<float>(light * (1.0 - 0.22 * shadow) * (1.0 + 0.04 * glow)));
        c.a = 1.0f;
        return c;
      },
      4);
  return art::save_opaque(out, dir + "/MENU.png");
}

}  // namespace make_data
