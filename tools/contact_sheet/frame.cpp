#include "contact_sheet/frame.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace contact_sheet {

bool save_picture(const Picture& picture, const std::string& path) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24, SDL_PIXELFORMAT_RGB24);
  if (s == nullptr) {
    return false;
  }
  for (int y = 0; y < picture.height; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t c = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      row[x * 3] = static_cast<uint8_t>(c >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(c);
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Picture filled(int width, int height, uint32_t colour) {
  return Picture{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, colour)};
}

namespace {

template <typename Put>
void copy_clipped(Picture& frame, const Picture& sprite, int x, int y, Put put) {
  for (int j = 0; j < sprite.height; ++j) {
    const int fy = y + j;
    if (fy < 0 || fy >= frame.height) {
      continue;
    }
    for (int i = 0; i < sprite.width; ++i) {
      const int fx = x + i;
      if (fx < 0 || fx >= frame.width) {
        continue;
      }
      put(frame.pixels[static_cast<size_t>(fy) * frame.width + fx],
          sprite.pixels[static_cast<size_t>(j) * sprite.width + i]);
    }
  }
}

}  // namespace

void draw_sprite(Picture& frame, const Picture& sprite, int x, int y) {
  copy_clipped(frame, sprite, x, y, [](uint32_t& d, uint32_t s) {
    if (s != 0x00FFFFFFu) {
      d = s;
    }
  });
}

void draw_opaque(Picture& frame, const Picture& sprite, int x, int y) {
  copy_clipped(frame, sprite, x, y, [](uint32_t& d, uint32_t s) { d = s; });
}

bool draw_text(Picture& frame, const std::string& font_file, int point_size, uint32_t colour,
               const std::string& text, int x, int y) {
  if (text.empty()) {
    return true;
  }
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
  const int cr = static_cast<int>((colour >> 16) & 0xFF);
  const int cg = static_cast<int>((colour >> 8) & 0xFF);
  const int cb = static_cast<int>(colour & 0xFF);
  for (int j = 0; j < rgba->h; ++j) {
    const int fy = y + j;
    if (fy < 0 || fy >= frame.height) {
      continue;
    }
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(j) * rgba->pitch;
    for (int i = 0; i < rgba->w; ++i) {
      const int fx = x + i;
      const int a = row[i * 4 + 3];
      if (fx < 0 || fx >= frame.width || a == 0) {
        continue;
      }
      uint32_t& d = frame.pixels[static_cast<size_t>(fy) * frame.width + fx];
      const int dr = static_cast<int>((d >> 16) & 0xFF);
      const int dg = static_cast<int>((d >> 8) & 0xFF);
      const int db = static_cast<int>(d & 0xFF);
      const auto blend = [a](int s, int t) { return (s * a + t * (255 - a) + 127) / 255; };
      d = (static_cast<uint32_t>(blend(cr, dr)) << 16) |
          (static_cast<uint32_t>(blend(cg, dg)) << 8) | static_cast<uint32_t>(blend(cb, db));
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace contact_sheet
