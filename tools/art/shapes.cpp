#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

void render(Raster& out, const Shader& shader, int samples) {
  render(out, Area{0, 0, out.width(), out.height()}, shader, samples);
}

void render(Raster& out, Area area, const Shader& shader, int samples) {
  const double step = 1.0 / samples;
  const double n = static_cast<double>(samples) * samples;
  for (int j = std::max(0, area.y0); j < std::min(out.height(), area.y1); ++j) {
    for (int i = std::max(0, area.x0); i < std::min(out.width(), area.x1); ++i) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Rgba c = shader(i + (sx + 0.5) * step, j + (sy + 0.5) * step);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      if (a <= 0.0) {
        continue;
      }
      out.blend(i, j,
                Rgba{static_cast<float>(r / a), static_cast<float>(g / a),
                     static_cast<float>(b / a), static_cast<float>(a / n)});
    }
  }
}

void render_layer(Raster& out, const std::function<bool(double x, double y)>& inside,
                  const std::function<Rgba(double x, double y)>& colour, int samples) {
  render_layer(out, Area{0, 0, out.width(), out.height()}, inside, colour, samples);
}

void render_layer(Raster& out, Area area, const std::function<bool(double x, double y)>& inside,
                  const std::function<Rgba(double x, double y)>& colour, int samples) {
  const double step = 1.0 / samples;
  for (int j = std::max(0, area.y0); j < std::min(out.height(), area.y1); ++j) {
    for (int i = std::max(0, area.x0); i < std::min(out.width(), area.x1); ++i) {
      int hits = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          hits += inside(i + (sx + 0.5) * step, j + (sy + 0.5) * step) ? 1 : 0;
        }
      }
      if (hits == 0) {
        continue;
      }
      out.blend(i, j, colour(i + 0.5, j + 0.5), static_cast<float>(hits) / (samples * samples));
    }
  }
}

double ellipse_distance(double x, double y, double cx, double cy, double rx, double ry) {
  const double px = (x - cx) / rx;
  const double py = (y - cy) / ry;
  const double k0 = std::sqrt(px * px + py * py);
  const double qx = (x - cx) / (rx * rx);
  const double qy = (y - cy) / (ry * ry);
  const double k1 = std::sqrt(qx * qx + qy * qy);
  if (k1 < 1e-12) {
    return -std::min(rx, ry);
  }
  return k0 * (k0 - 1.0) / k1;
}

double rounded_box_distance(double x, double y, double cx, double cy, double half_w, double half_h,
                            double r) {
  const double qx = std::abs(x - cx) - half_w + r;
  const double qy = std::abs(y - cy) - half_h + r;
  const double ox = std::max(qx, 0.0);
  const double oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double smoothstep(double e0, double e1, double v) {
  const double t = saturate((v - e0) / (e1 - e0));
  return t * t * (3.0 - 2.0 * t);
}

double saturate(double v) {
  return std::clamp(v, 0.0, 1.0);
}

}  // namespace art
