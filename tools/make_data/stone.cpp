#include "make_data/stone.h"

#include <algorithm>
#include <cmath>

#include "art/shapes.h"

namespace make_data {
namespace {

struct Vec {
  double x, y, z;
};

Vec normalised(Vec v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}

double dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Compresses values above a knee smoothly toward ceiling, so that bright stones never reach the
// white key and highlights do not clip into flat patches.
double soft_clip(double v, double ceiling) {
  const double knee = ceiling * 0.82;
  if (v <= knee) {
    return v;
  }
  const double room = ceiling - knee;
  return knee + room * std::tanh((v - knee) / room);
}

}  // namespace

art::Rgba stone_rim(art::Rgba body) {
  const art::Rgba dark = art::scaled(body, 0.42f);
  return art::mix(dark, art::rgb255(60, 36, 20), 0.35f);
}

art::Raster stone_picture(int width, int height, StoneBox box, art::Rgba body) {
  art::Raster out(width, height);
  // The side of the stone shows below its top face: the outline is the top ellipse swept down by
  // the visible thickness.
  const double thickness = box.height * 0.125;
  const double a = box.width / 2.0;
  const double b = (box.height - thickness) / 2.0;
  const double cx = box.left + a;
  const double cy = box.top + b;
  const Vec light = normalised({-0.5, -0.6, 1.0});
  const Vec fill = normalised({0.7, 0.2, 0.6});
  const double brightness = std::max({body.r, body.g, body.b});
  const double ceiling = 0.985;
  const double ambient = 0.28 + 0.26 * brightness * brightness;
  const double side_base = 0.22 + 0.30 * brightness * brightness;

  art::render(out, [&](double x, double y) -> art::Rgba {
    const double u = (x - cx) / a;
    const double v = (y - cy) / b;
    const double r2 = u * u + v * v;
    double cr, cg, cb;
    if (r2 <= 1.0) {
      // Top face: a shallow dome, flat in the middle and rounding off toward the edge.
      const double r = std::sqrt(r2);
      const double slope = 0.22 + 1.5 * std::pow(r, 3.0);
      // Normals are taken in the picture plane (as if seen from above and squashed), which puts
      // the highlight on the upper left as players expect.
      const Vec n = normalised({u * slope, v * slope * 0.9, 1.0});
      const double diffuse = std::max(0.0, dot(n, light));
      const double fill_light = std::max(0.0, dot(n, fill));
      const Vec refl = {2 * n.z * n.x, 2 * n.z * n.y, 2 * n.z * n.z - 1};
      const double hot = std::max(0.0, dot(refl, light));
      const double specular = std::pow(hot, 70.0) * 0.9 + std::pow(hot, 7.0) * 0.26;
      // Reflected surroundings: a bright room above, the dark board below.
      const double sky = art::smoothstep(0.1, -0.9, refl.y);
      const double fresnel = 0.04 + 0.5 * std::pow(1.0 - std::max(0.0, n.z), 3.0);
      const double env = fresnel * (0.15 + 0.85 * sky) * (1.0 - 0.5 * brightness);
      const double shade = ambient + 0.62 * diffuse + 0.12 * fill_light;
      // A soft darker rim where the dome turns away.
      const double edge = 1.0 - 0.30 * art::smoothstep(0.76, 1.0, r);
      // The front lip of the face catches the light where it meets the side.
      const double lip = 0.16 * art::smoothstep(0.86, 0.98, r) * art::smoothstep(0.2, 0.9, v) *
                         (1.0 - 0.5 * brightness);
      cr = body.r * shade * edge + specular + env + lip;
      cg = body.g * shade * edge + specular + env + lip;
      cb = body.b * shade * edge + specular + env * 1.05 + lip;
    } else {
      // Side: the top ellipse swept down by the thickness.
      const double s = y - cy - b * std::sqrt(std::max(0.0, 1.0 - u * u));
      const double below = (y - cy - thickness) / b;
      if (std::abs(u) > 1.0 || u * u + below * below > 1.0 || s < 0.0) {
        return {};
      }
      const double lit = 0.5 - 0.5 * u;  // the light comes from the left
      const double depth = art::saturate(s / (thickness + 1e-9));
      const double shade = side_base + 0.20 * lit - 0.06 * depth;
      // Light bounced up from the board along the lower edge.
      const double bounce = 0.10 * art::smoothstep(0.4, 1.0, depth) * (1.0 - 0.6 * brightness);
      cr = body.r * shade + bounce * 0.9;
      cg = body.g * shade + bounce * 0.7;
      cb = body.b * shade + bounce * 0.5;
    }
    return {static_cast<float>(soft_clip(cr, ceiling)), static_cast<float>(soft_clip(cg, ceiling)),
            static_cast<float>(soft_clip(cb, ceiling)), 1.0f};
  });
  return out;
}

}  // namespace make_data
