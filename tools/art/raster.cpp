#include "art/raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace art {

Rgba rgb255(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Rgba scaled(Rgba c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Raster::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) {
    return;
  }
  Rgba& d = at(x, y);
  const float out_a = sa + d.a * (1.0f - sa);
  if (out_a <= 0.0f) {
    d = {};
    return;
  }
  const float kd = d.a * (1.0f - sa);
  d.r = (c.r * sa + d.r * kd) / out_a;
  d.g = (c.g * sa + d.g * kd) / out_a;
  d.b = (c.b * sa + d.b * kd) / out_a;
  d.a = out_a;
}

void Raster::draw(const Raster& other, int x, int y, float opacity) {
  for (int j = 0; j < other.height(); ++j) {
    for (int i = 0; i < other.width(); ++i) {
      blend(x + i, y + j, other.at(i, j), opacity);
    }
  }
}

void Raster::fill(Rgba c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
}

uint8_t to_byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

namespace {

// Stores 3 or 4 bytes per pixel from fn(x, y, out) into a new surface and saves it.
template <typename Fn>
bool save_png(int w, int h, bool alpha, const std::string& path, Fn fn) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
      0, w, h, alpha ? 32 : 24, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (s == nullptr) {
    return false;
  }
  const int bpp = alpha ? 4 : 3;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < w; ++x) {
      fn(x, y, row + x * bpp);
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// Moves an exactly white triple off the key.
void avoid_key(uint8_t* p) {
  if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
    p[0] = p[1] = p[2] = 254;
  }
}

}  // namespace

bool save_keyed(const Raster& picture, const std::string& path, Rgba matte, float alpha_cut) {
  return save_png(picture.width(), picture.height(), false, path, [&](int x, int y, uint8_t* p) {
    const Rgba c = picture.at(x, y);
    if (c.a < alpha_cut) {
      p[0] = p[1] = p[2] = 255;
      return;
    }
    const Rgba m = mix(matte, Rgba{c.r, c.g, c.b, 1.0f}, c.a);
    p[0] = to_byte(m.r);
    p[1] = to_byte(m.g);
    p[2] = to_byte(m.b);
    avoid_key(p);
  });
}

bool save_opaque(const Raster& picture, const std::string& path) {
  return save_png(picture.width(), picture.height(), false, path, [&](int x, int y, uint8_t* p) {
    const Rgba c = picture.at(x, y);
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    avoid_key(p);
  });
}

bool save_rgba(const Raster& picture, const std::string& path) {
  return save_png(picture.width(), picture.height(), true, path, [&](int x, int y, uint8_t* p) {
    const Rgba c = picture.at(x, y);
    const uint8_t a = to_byte(c.a);
    if (a == 0) {
      p[0] = p[1] = p[2] = 255;
      p[3] = 0;
      return;
    }
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    avoid_key(p);
    p[3] = a;
  });
}

}  // namespace art
