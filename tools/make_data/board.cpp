#include <algorithm>
#include <cmath>
#include <string>

#include "art/mask.h"
#include "art/noise.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/board_geometry.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {
namespace {

constexpr int board_width = 525;
constexpr int board_height = 446;

// Radii of a hollow: a little larger than a stone, so that a dark ring shows around it.
constexpr double hollow_rx = 23.4;
constexpr double hollow_ry = 17.0;

// The top face is a parallelogram; in sheared coordinates s = x + lean * y it is the rectangle
// s in [face_s0, face_s1], y in [0, face_bottom].
constexpr double side_margin = 6.0;
constexpr double face_s0 =
    stone_centre_x(1, 8) - hollow_rx + lean_per_px * stone_centre_y(8) - side_margin;
constexpr double face_s1 =
    stone_centre_x(8, 8) + hollow_rx + lean_per_px * stone_centre_y(8) + side_margin;
constexpr double face_top = 0.4;
constexpr double face_bottom = 402.0;
constexpr double corner = 7.0;
// How far the slab's edges show below the top face.
constexpr double thickness = 40.0;

double sheared(double x, double y) {
  return x + lean_per_px * y;
}

// Signed distance (negative inside) to the rounded top face, measured in sheared coordinates.
double face_distance(double x, double y) {
  const double s = sheared(x, y);
  return art::rounded_box_distance(s, y, (face_s0 + face_s1) / 2, (face_top + face_bottom) / 2,
                                   (face_s1 - face_s0) / 2, (face_bottom - face_top) / 2, corner);
}

// The wood, as a board sawn from a log whose axis runs left to right: the growth rings are
// cylinders around a pith that lies a varying depth below the surface, so the grain lines run
// long and straight where the pith is deep and close into arches where it comes near. Fine
// fibres run along the grain, and broad patches make some of the timber lighter or darker.
art::Rgba wood(double u, double v, uint32_t seed) {
  const double pith_v = 150.0 + 90.0 * (art::fractal_noise(u * 0.0012, 0.5, 2, seed) - 0.5);
  const double depth = 30.0 + 70.0 * art::fractal_noise(u * 0.003, 1.5, 3, seed + 5);
  const double wobble = 5.0 * art::fractal_noise(u * 0.01, v * 0.02, 3, seed + 7);
  const double r = std::sqrt((v - pith_v) * (v - pith_v) + depth * depth) + wobble;
  const double t = r / 5.2;
  const double phase = t - std::floor(t);
  // Each growth ring: pale early wood darkening into a thin late-wood line.
  const double ring =
      std::pow(art::smoothstep(0.2, 0.96, phase), 2.5) * (1.0 - art::smoothstep(0.96, 1.0, phase));
  const double strength =
      0.35 + 0.65 * art::fractal_noise(u * 0.004, std::floor(t) * 0.61, 2, seed + 3);
  const double fibre = art::fractal_noise(u * 0.025, v * 0.8, 3, seed + 13);
  const double patch = art::fractal_noise(u * 0.003, v * 0.008, 3, seed + 29);
  double k = 0.55 * ring * strength + 0.30 * std::max(0.0, fibre - 0.5) + 0.35 * (patch - 0.5);
  k = art::saturate(k + 0.05);
  const art::Rgba c = art::mix(wood_light, wood_dark, static_cast<float>(k));
  return art::scaled(c, static_cast<float>(0.97 + 0.14 * (patch - 0.5)));
}

// Light falling across the top face from the upper left.
// A broad soft sheen of the varnish runs diagonally across the face.
double face_light(double x, double y) {
  const double band = (0.55 * x + y - 170.0) / 150.0;
  return 1.0 - 0.10 * (x / board_width) - 0.08 * (y / board_height) + 0.09 * std::exp(-band * band);
}

art::Rgba top_colour(double x, double y) {
  art::Rgba c = art::scaled(wood(sheared(x, y), y, 11), static_cast<float>(face_light(x, y)));
  // A rounded edge: the face darkens slightly as it turns down, with a fine light line on the
  // upper and left edges and a darker one on the lower edge.
  const double d = -face_distance(x, y);
  const double edge = art::smoothstep(0.0, 5.0, d);
  c = art::scaled(c, static_cast<float>(0.86 + 0.14 * edge));
  const double s = sheared(x, y);
  const double upper = 1.0 - art::smoothstep(0.0, 2.5, y - face_top);
  const double left = 1.0 - art::smoothstep(0.0, 2.5, s - face_s0);
  const double glint = std::max(upper, left);
  c = art::mix(c, art::rgb255(236, 196, 140), static_cast<float>(0.45 * glint * edge));
  return c;
}

art::Rgba front_colour(double x, double y) {
  const double depth = (y - face_bottom) / thickness;
  art::Rgba c = wood(x * 1.0 + 40, y * 1.6 + 900, 23);
  c = art::scaled(c, static_cast<float>(0.70 - 0.22 * depth));
  // A bright bevel along the top of the front edge.
  const double bevel = 1.0 - art::smoothstep(0.0, 3.0, y - face_bottom);
  return art::mix(c, art::rgb255(214, 160, 98), static_cast<float>(0.55 * bevel));
}

art::Rgba side_colour(double x, double y) {
  art::Rgba c = wood(y * 1.3 + 300, x * 1.4 + 1700, 31);
  return art::scaled(c, static_cast<float>(0.56 - 0.10 * (y / board_height)));
}

// The hollow of a cell: a shallow oval dip, shadowed on its upper-left wall (away from the light)
// and lit on its lower-right wall.
art::Rgba hollow_colour(double x, double y, double cx, double cy) {
  const double u = (x - cx) / hollow_rx;
  const double v = (y - cy) / hollow_ry;
  const double r = std::sqrt(u * u + v * v);
  const double wall = art::smoothstep(0.45, 1.0, r);
  const double toward = r > 1e-6 ? (-0.55 * u - 0.83 * v) / r : 0.0;
  double k = 0.74 - 0.10 * (1.0 - wall);
  k -= 0.30 * wall * std::max(0.0, toward);
  k += 0.16 * wall * std::max(0.0, -toward);
  art::Rgba c = art::scaled(wood(sheared(x, y) + 5000, y, 47), static_cast<float>(k));
  return art::mix(c, hollow_floor, 0.25f);
}

// A small brass plate in the middle of the front edge with the game's name engraved on it.
bool add_name_plate(art::Raster& out) {
  const double cx = (face_s0 - lean_per_px * face_bottom + face_s1 - lean_per_px * face_bottom) / 2;
  const double cy = face_bottom + thickness / 2 + 0.5;
  constexpr double half_w = 44.0;
  constexpr double half_h = 9.0;
  art::render(out, [cx, cy](double x, double y) -> art::Rgba {
    const double d = art::rounded_box_distance(x, y, cx, cy, half_w, half_h, 3.0);
    if (d > 1.2) {
      return {};
    }
    if (d > 0.0) {
      // Its shadow on the wood, below and to the right.
      const double below = art::rounded_box_distance(x - 0.8, y - 1.2, cx, cy, half_w, half_h, 3.0);
      return below <= 0.0 ? art::Rgba{0.1f, 0.05f, 0.02f, 0.55f} : art::Rgba{};
    }
    const double t = (y - (cy - half_h)) / (2 * half_h);
    art::Rgba c =
        art::mix(art::rgb255(238, 206, 126), art::rgb255(164, 118, 44), static_cast<float>(t));
    const double brushed = 0.04 * std::sin(y * 2.7 + 0.3 * std::sin(x * 0.11));
    c = art::scaled(c, static_cast<float>(1.0 + brushed));
    const double rim = art::smoothstep(-1.5, 0.0, d);
    c = art::mix(c, t < 0.5 ? art::rgb255(250, 232, 170) : art::rgb255(120, 80, 26),
                 static_cast<float>(0.7 * rim));
    // Two screws.
    for (const double side : {-1.0, 1.0}) {
      const double r = std::hypot(x - (cx + side * (half_w - 5.0)), y - cy);
      if (r < 2.0) {
        const double slot = std::abs((x - (cx + side * (half_w - 5.0))) - (y - cy) * 0.4);
        c = art::scaled(art::rgb255(196, 156, 80),
                        static_cast<float>(slot < 0.5 ? 0.55 : 1.0 - 0.2 * r / 2.0));
      }
    }
    return c;
  });
  const std::string font = art::find_font("DejaVu Serif:bold:width=87");
  if (font.empty()) {
    return false;
  }
  const std::string name = "VELTORO";
  constexpr int size = 11;
  const auto [tw, th] = art::text_size(font, size, name);
  art::Mask letters(out.width(), out.height());
  const int left = static_cast<int>(std::lround(cx - tw / 2.0));
  const int top = static_cast<int>(std::lround(cy - th / 2.0));
  // Engraved: a light lower lip under dark letters.
  if (!art::render_text(letters, font, size, name, left, top)) {
    return false;
  }
  const art::Mask lip = letters.shifted(0, 1);
  for (int y = top - 2; y < top + th + 3; ++y) {
    for (int x = left - 2; x < left + tw + 3; ++x) {
      out.blend(x, y, art::rgb255(255, 240, 190), 0.6f * lip.get(x, y));
      out.blend(x, y, art::rgb255(80, 50, 14), letters.get(x, y));
    }
  }
  return true;
}

}  // namespace

bool make_board(const std::string& dir) {
  art::Raster out(board_width, board_height);

  // The visible edges: the top face swept down by the thickness.
  const auto in_slab = [](double x, double y) {
    for (double d = 0.0; d <= thickness; d += 2.0) {
      if (face_distance(x, y - d) <= 0.0) {
        return true;
      }
    }
    return face_distance(x, y - thickness) <= 0.0;
  };
  art::render_layer(out, in_slab, [](double x, double y) {
    // The front edge lies below the face's lower edge, the right edge beyond its right side.
    const double s_at_bottom = sheared(x, face_bottom);
    const bool front = y >= face_bottom - 1.0 && s_at_bottom <= face_s1 - corner * 0.3;
    return front ? front_colour(x, y) : side_colour(x, y);
  });
  // A dark seam where the edges meet the face.
  art::render_layer(
      out, [](double x, double y) { return face_distance(x, y) <= 0.8; },
      [](double, double) { return art::rgb255(70, 40, 18); });
  art::render_layer(
      out, [](double x, double y) { return face_distance(x, y) <= 0.0; }, top_colour);

  for (int col = 1; col <= 8; ++col) {
    for (int row = 1; row <= 8; ++row) {
      const double cx = stone_centre_x(col, row);
      const double cy = stone_centre_y(row);
      // The outer rim: light on the lower right where the edge faces the light.
      const art::Area area{
          static_cast<int>(cx - hollow_rx - 4), static_cast<int>(cy - hollow_ry - 4),
          static_cast<int>(cx + hollow_rx + 5), static_cast<int>(cy + hollow_ry + 5)};
      art::render(
          out, area,
          [cx, cy](double x, double y) -> art::Rgba {
            const double d = art::ellipse_distance(x, y, cx, cy, hollow_rx + 0.6, hollow_ry + 0.6);
            if (d < -0.6 || d > 1.6) {
              return {};
            }
            const double u = (x - cx) / hollow_rx;
            const double v = (y - cy) / hollow_ry;
            const double r = std::sqrt(u * u + v * v) + 1e-9;
            const double toward = (0.55 * u + 0.83 * v) / r;
            const float a =
                static_cast<float>(0.5 * std::max(0.0, toward) * (1.0 - std::abs(d - 0.5) / 1.1));
            return {0.93f, 0.76f, 0.55f, std::max(0.0f, a)};
          },
          4);
      art::render_layer(
          out, area,
          [cx, cy](double x, double y) {
            return art::ellipse_distance(x, y, cx, cy, hollow_rx, hollow_ry) <= 0.0;
          },
          [cx, cy](double x, double y) { return hollow_colour(x, y, cx, cy); });
    }
  }
  if (!add_name_plate(out)) {
    return false;
  }
  return art::save_keyed(out, dir + "/DOSKA.png", background_grey);
}

}  // namespace make_data
