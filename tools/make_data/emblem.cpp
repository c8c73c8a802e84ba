#include "make_data/emblem.h"

#include <algorithm>
#include <cmath>

#include "art/shapes.h"

namespace make_data {
namespace {

// Where the bars cross the disc, in disc radii below the centre: (top, bottom) of each.
struct Band {
  double top, bottom;
};

Band bar(int i, int bars) {
  // Bars in the lower half, each a little thinner than the one above, like stripes on a
  // sunset; the gaps between them are blue bands of equal height.
  const double start = 0.10;
  const double span = 0.86 - start;
  const double pitch = span / bars;
  const double thick = pitch * (0.52 - 0.06 * i);
  const double top = start + i * pitch + (pitch - thick) / 2;
  return {top, top + thick};
}

}  // namespace

art::Raster emblem_picture(int width, int height, double cx, double cy, double radius, int bars) {
  art::Raster out(width, height);
  // The red square: centre and half side, in disc radii from the disc centre.
  const double sq_x = 0.40;
  const double sq_y = -0.40;
  const double sq_half = 0.31;
  const double sq_round = 0.05;
  art::render(out, [=](double x, double y) -> art::Rgba {
    const double u = (x - cx) / radius;
    const double v = (y - cy) / radius;
    const double r = std::sqrt(u * u + v * v);
    // Square first: it lies over the disc and over the bars.
    const double sq =
        art::rounded_box_distance(u, v, sq_x, sq_y, sq_half, sq_half, sq_round) * radius;
    if (sq <= 0.0) {
      const double su = (u - sq_x) / sq_half;
      const double sv = (v - sq_y) / sq_half;
      const double edge = art::smoothstep(0.0, std::max(1.5, radius * 0.05), -sq);
      // A bevel along the upper and left edges catches the light; the face has a soft
      // diagonal gradient and a glossy upper half.
      const double grad = 0.5 - 0.25 * (su + sv);
      double k = 0.80 + 0.22 * grad;
      const double rim = 1.0 - edge;
      const double lit_rim = (su + sv < 0) ? 1.0 : -1.0;
      k += 0.25 * rim * lit_rim;
      const double gloss = 0.22 * (1.0 - art::smoothstep(-0.2, 0.05, sv));
      return {static_cast<float>(std::min(0.97, 0.86 * k + gloss)),
              static_cast<float>(0.10 * k + gloss * 0.9), static_cast<float>(0.09 * k + gloss),
              1.0f};
    }
    if (r > 1.0) {
      return {};
    }
    // Each blue band is a cut slice: its upper edge catches the light, its lower edge is in
    // shade (about a pixel and a half wide at any size).
    const double lip = 1.6 / radius;
    double cut = 0.0;
    for (int i = 0; i < bars; ++i) {
      const Band b = bar(i, bars);
      if (v >= b.top && v < b.bottom) {
        return {};
      }
      if (v < b.top && b.top - v < lip) {
        cut -= 1.0 - (b.top - v) / lip;
      }
      if (v >= b.bottom && v - b.bottom < lip) {
        cut += 1.0 - (v - b.bottom) / lip;
      }
    }
    // The disc: a lens lit from the upper left, a darker rim, a crisp reflection arc near the
    // top, and the square's soft shadow.
    const double light = 0.5 - 0.5 * (u * 0.55 + v * 0.75);
    const double rim = art::smoothstep(0.80, 1.0, r);
    double k = 0.55 + 0.55 * light - 0.35 * rim;
    const double shadow_d = art::rounded_box_distance(u, v, sq_x + 0.05, sq_y + 0.07, sq_half,
                                                      sq_half, sq_round + 0.05);
    k *= 1.0 - 0.35 * (1.0 - art::smoothstep(-0.02, 0.10, shadow_d));
    const double arc_r = std::sqrt(u * u + (v + 0.08) * (v + 0.08) * 1.3);
    const double arc = art::smoothstep(0.70, 0.78, arc_r) *
                       (1.0 - art::smoothstep(0.80, 0.90, arc_r)) * art::smoothstep(0.1, -0.5, v) *
                       art::smoothstep(0.3, -0.4, u);
    const double hi = 0.45 * arc + 0.18 * std::max(0.0, cut);
    k *= 1.0 + 0.35 * std::min(0.0, cut);
    return {static_cast<float>(0.06 * k + hi), static_cast<float>(0.30 * k + hi),
            static_cast<float>(std::min(0.97, 0.86 * k + hi)), 1.0f};
  });
  return out;
}

}  // namespace make_data
