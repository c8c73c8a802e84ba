#include "art/mask.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace art {

Mask::Mask(int width, int height)
    : width_(width), height_(height), values_(static_cast<size_t>(width) * height, 0.0f) {}

float Mask::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return 0.0f;
  }
  return values_[static_cast<size_t>(y) * width_ + x];
}

void Mask::set(int x, int y, float v) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  values_[static_cast<size_t>(y) * width_ + x] = v;
}

float Mask::sample(double x, double y) const {
  const double fx = x - 0.5;
  const double fy = y - 0.5;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = static_cast<float>(fx - x0);
  const float ty = static_cast<float>(fy - y0);
  const float a = get(x0, y0) + (get(x0 + 1, y0) - get(x0, y0)) * tx;
  const float b = get(x0, y0 + 1) + (get(x0 + 1, y0 + 1) - get(x0, y0 + 1)) * tx;
  return a + (b - a) * ty;
}

Mask Mask::blurred(double sigma) const {
  const int radius = std::max(1, static_cast<int>(std::ceil(sigma * 3.0)));
  std::vector<float> kernel(2 * radius + 1);
  float total = 0.0f;
  for (int i = -radius; i <= radius; ++i) {
    kernel[i + radius] = static_cast<float>(std::exp(-(i * i) / (2.0 * sigma * sigma)));
    total += kernel[i + radius];
  }
  for (float& k : kernel) {
    k /= total;
  }
  Mask across(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float s = 0.0f;
      for (int i = -radius; i <= radius; ++i) {
        s += kernel[i + radius] * get(x + i, y);
      }
      across.set(x, y, s);
    }
  }
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float s = 0.0f;
      for (int i = -radius; i <= radius; ++i) {
        s += kernel[i + radius] * across.get(x, y + i);
      }
      out.set(x, y, s);
    }
  }
  return out;
}

Mask Mask::shifted(int dx, int dy) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      out.set(x, y, get(x - dx, y - dy));
    }
  }
  return out;
}

std::string find_font(const std::string& pattern) {
  std::string file;
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  if (match != nullptr) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  return file;
}

bool render_text(Mask& into, const std::string& font_file, int point_size, const std::string& text,
                 int x, int y) {
  TTF_Font* font = TTF_OpenFont(font_file.c_str(), point_size);
  if (font == nullptr) {
    return false;
  }
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(font);
  if (glyphs == nullptr) {
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (rgba == nullptr) {
    return false;
  }
  for (int j = 0; j < rgba->h; ++j) {
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(j) * rgba->pitch;
    for (int i = 0; i < rgba->w; ++i) {
      const float a = row[i * 4 + 3] / 255.0f;
      into.set(x + i, y + j, std::max(into.get(x + i, y + j), a));
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

std::pair<int, int> text_size(const std::string& font_file, int point_size,
                              const std::string& text) {
  TTF_Font* font = TTF_OpenFont(font_file.c_str(), point_size);
  if (font == nullptr) {
    return {0, 0};
  }
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  TTF_CloseFont(font);
  return {w, h};
}

}  // namespace art
