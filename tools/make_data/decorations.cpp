#include <algorithm>
#include <cmath>
#include <string>

#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/generators.h"

namespace make_data {
namespace {

// Distance from (x, y) to the segment from (ax, ay) to (bx, by).
double segment_distance(double x, double y, double ax, double ay, double bx, double by) {
  const double px = x - ax;
  const double py = y - ay;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = art::saturate((px * dx + py * dy) / (dx * dx + dy * dy));
  return std::hypot(px - t * dx, py - t * dy);
}

// Distance to an ellipse rotated by angle (radians) around its centre.
double rotated_ellipse(double x, double y, double cx, double cy, double rx, double ry,
                       double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double u = (x - cx) * c + (y - cy) * s;
  const double v = -(x - cx) * s + (y - cy) * c;
  return art::ellipse_distance(u, v, 0.0, 0.0, rx, ry);
}

art::Rgba shade(art::Rgba c, double k) {
  return art::scaled(c, static_cast<float>(k));
}

// Light from the upper left over a round body: 0 on the shadowed lower right, 1 upper left.
double lit(double x, double y, double cx, double cy, double rx, double ry) {
  return art::saturate(0.5 - 0.5 * (0.6 * (x - cx) / rx + 0.8 * (y - cy) / ry));
}

// MARTAN: a little green alien head with large dark eyes and two antennae.
art::Rgba alien(double x, double y) {
  const art::Rgba outline = art::rgb255(18, 58, 20);
  // Antennae with glowing tips.
  for (const double side : {-1.0, 1.0}) {
    const double tip_x = 17.0 + side * 10.0;
    const double tip = std::hypot(x - tip_x, y - 3.1);
    if (tip < 2.0) {
      return tip < 1.3 ? art::mix(art::rgb255(250, 240, 120), art::rgb255(200, 220, 40),
                                  static_cast<float>(tip / 1.3))
                       : outline;
    }
    const double stalk =
        std::min(segment_distance(x, y, 17.0 + side * 3.6, 7.4, 17.0 + side * 7.5, 3.6),
                 segment_distance(x, y, 17.0 + side * 7.5, 3.9, tip_x - side * 1.2, 3.3));
    if (stalk < 0.75) {
      return outline;
    }
  }
  // Head: a wide dome narrowing to a small chin.
  const double v = (y - 13.8) / 10.6;
  const double taper = 1.0 - 0.42 * art::smoothstep(0.0, 1.0, v);
  const double head = art::ellipse_distance((x - 17.0) / taper + 17.0, y, 17.0, 13.8, 11.2, 10.6) *
                      std::min(1.0, taper + 0.2);
  if (head > 0.0) {
    return {};
  }
  if (head > -1.0) {
    return outline;
  }
  // Eyes: dark almonds slanting up and outward, with a pale glint.
  for (const double side : {-1.0, 1.0}) {
    const double ex = 17.0 + side * 4.7;
    const double eye = rotated_ellipse(x, y, ex, 13.6, 4.0, 2.3, side * 0.45);
    if (eye <= 0.0) {
      const double glint = std::hypot(x - (ex - 1.2), y - 12.7);
      return glint < 0.9 ? art::rgb255(226, 240, 236) : art::rgb255(16, 20, 26);
    }
  }
  // Mouth: a small dark smile.
  const double mouth = std::abs(std::hypot(x - 17.0, y - 16.2) - 3.6);
  if (mouth < 0.55 && y > 18.8 && std::abs(x - 17.0) < 2.4) {
    return art::rgb255(24, 70, 28);
  }
  const double light = lit(x, y, 17.0, 12.0, 11.0, 10.0);
  return shade(
      art::mix(art::rgb255(52, 150, 48), art::rgb255(150, 232, 96), static_cast<float>(light)),
      1.0);
}

// TOLBINA: a small portrait in an oval gilt frame: a lady with brown hair in a red dress
// against a dark blue-green ground.
art::Rgba portrait(double x, double y) {
  const double cx = 15.5;
  const double cy = 12.5;
  const double outer = art::ellipse_distance(x, y, cx, cy, 14.6, 11.6);
  if (outer > 0.0) {
    return {};
  }
  const double inner = art::ellipse_distance(x, y, cx, cy, 11.5, 8.7);
  if (inner > 0.0) {
    // The gilt frame: a rounded moulding lit from the upper left, with a dark outer line.
    if (outer > -0.8) {
      return art::rgb255(84, 52, 12);
    }
    const double across = art::saturate(inner / (inner - outer));
    const double bulge = std::sin(across * 3.14159);
    const double light = lit(x, y, cx, cy, 15.0, 12.0);
    const double k = 0.55 + 0.35 * bulge * (0.4 + 0.6 * light) + 0.25 * std::pow(bulge, 6) * light;
    return shade(art::rgb255(226, 176, 70), k);
  }
  if (inner > -0.7) {
    return art::rgb255(70, 44, 12);
  }
  // Shoulders and dress.
  const double dress = art::ellipse_distance(x, y, cx, 23.5, 8.8, 6.5);
  if (dress <= 0.0) {
    const double neckline = art::ellipse_distance(x, y, cx, 17.6, 2.6, 1.8);
    if (neckline <= 0.0) {
      return art::rgb255(236, 190, 150);
    }
    return shade(art::rgb255(176, 34, 44), 0.8 + 0.35 * lit(x, y, cx, 20.0, 8.0, 6.0));
  }
  // Neck.
  if (std::abs(x - cx) < 1.6 && y > 13.0 && y < 17.5) {
    return art::rgb255(222, 174, 136);
  }
  // Face.
  const double face = art::ellipse_distance(x, y, cx, 10.8, 3.5, 4.3);
  const double hair_back = art::ellipse_distance(x, y, cx, 10.6, 5.6, 6.4);
  if (face <= 0.0) {
    // Fringe across the top of the face.
    if (y < 8.1 + 0.25 * std::abs(x - cx)) {
      return art::rgb255(112, 62, 26);
    }
    if (std::abs(y - 10.6) < 0.6 && std::abs(std::abs(x - cx) - 1.4) < 0.55) {
      return art::rgb255(40, 28, 24);
    }
    if (std::abs(y - 13.0) < 0.5 && std::abs(x - cx) < 1.1) {
      return art::rgb255(190, 60, 64);
    }
    return shade(art::rgb255(246, 206, 168), 0.88 + 0.16 * lit(x, y, cx, 10.8, 3.5, 4.3));
  }
  if (hair_back <= 0.0 && y < 15.5) {
    return shade(art::rgb255(120, 68, 30), 0.8 + 0.3 * lit(x, y, cx, 10.6, 5.6, 6.4));
  }
  // The ground behind her: dark, lighter toward the upper left.
  return shade(art::rgb255(44, 82, 92), 0.7 + 0.5 * lit(x, y, cx, cy, 12.0, 9.0));
}

// LIENKA: a ladybird seen from above, head up: a glossy red shell with black spots.
art::Rgba ladybird(double x, double y) {
  const art::Rgba black = art::rgb255(22, 18, 18);
  const double cx = 15.0;
  // Legs and antennae.
  for (const double side : {-1.0, 1.0}) {
    const double legs[3][4] = {{cx + side * 8.0, 11.0, cx + side * 12.6, 8.8},
                               {cx + side * 9.8, 17.0, cx + side * 13.3, 17.4},
                               {cx + side * 8.4, 23.0, cx + side * 12.2, 27.0}};
    for (const auto& leg : legs) {
      if (segment_distance(x, y, leg[0], leg[1], leg[2], leg[3]) < 0.7) {
        return black;
      }
    }
    if (segment_distance(x, y, cx + side * 2.0, 4.0, cx + side * 5.4, 1.7) < 0.6) {
      return black;
    }
  }
  const double body = art::ellipse_distance(x, y, cx, 17.0, 10.8, 11.8);
  const double head = art::ellipse_distance(x, y, cx, 6.4, 5.4, 4.4);
  if (body <= 0.0) {
    if (body > -0.9) {
      return black;
    }
    // The line between the wing cases, and the spots.
    if (std::abs(x - cx) < 0.6 && y > 7.0) {
      return black;
    }
    const double spots[6][3] = {{cx - 5.0, 12.0, 2.3}, {cx + 5.0, 12.0, 2.3},
                                {cx - 6.2, 19.2, 2.6}, {cx + 6.2, 19.2, 2.6},
                                {cx - 3.0, 25.0, 1.9}, {cx + 3.0, 25.0, 1.9}};
    for (const auto& s : spots) {
      if (std::hypot(x - s[0], y - s[1]) < s[2]) {
        return black;
      }
    }
    const double light = lit(x, y, cx, 15.0, 10.0, 11.0);
    art::Rgba c = shade(art::rgb255(226, 36, 26), 0.62 + 0.5 * light);
    const double gloss = std::hypot((x - (cx - 4.6)) / 2.4, (y - 10.6) / 1.6);
    c = art::mix(c, art::rgb255(255, 206, 196),
                 static_cast<float>(0.8 * (1.0 - art::smoothstep(0.4, 1.0, gloss))));
    return c;
  }
  if (head <= 0.0) {
    // White cheek marks on the black head.
    for (const double side : {-1.0, 1.0}) {
      if (std::hypot(x - (cx + side * 2.6), y - 5.6) < 1.2) {
        return art::rgb255(236, 232, 222);
      }
    }
    return black;
  }
  return {};
}

}  // namespace

bool make_decorations(const std::string& dir) {
  // They stand before names on the darkened high-score window; their edges blend toward their
  // own dark outlines.
  art::Raster martan(34, 25);
  art::render(martan, alien);
  art::Raster tolbina(31, 25);
  art::render(tolbina, portrait);
  art::Raster lienka(30, 30);
  art::render(lienka, ladybird);
  return art::save_keyed(martan, dir + "/MARTAN.png", art::rgb255(18, 58, 20)) &&
         art::save_keyed(tolbina, dir + "/TOLBINA.png", art::rgb255(84, 52, 12)) &&
         art::save_keyed(lienka, dir + "/LIENKA.png", art::rgb255(22, 18, 18));
}

}  // namespace make_data
