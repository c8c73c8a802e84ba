#include "view/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace veltoro {
namespace {

// Reads the file at the UTF-8 path (bytes as they are on Linux, wide characters on Windows).
std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())),
                   std::ios::binary | std::ios::ate);
  if (!in)
    return {};
  // In one read where the size is known: a font is hundreds of kilobytes, read at every start.
  const std::streamoff size = in.tellg();
  if (size > 0 && in.seekg(0)) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }
  in.clear();
  in.seekg(0);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

GlyphSet::GlyphSet(_TTF_Font* font, int cell_height, bool bold, const Windows1250& code_page)
    : font_(font), cell_height_(cell_height), bold_(bold), code_page_(code_page) {}

GlyphSet::~GlyphSet() {
  if (font_ != nullptr)
    TTF_CloseFont(font_);
}

void GlyphSet::measure(uint8_t b) {
  measured_[b] = true;
  const char32_t code_point = code_page_[b];
  int advance = 0;
  if (font_ != nullptr && code_point != 0 &&
      TTF_GlyphMetrics32(font_, code_point, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
    glyphs_[b].advance = advance;
}

void GlyphSet::render(uint8_t b) {
  rendered_[b] = true;
  advance(b);
  Glyph& glyph = glyphs_[b];
  const char32_t code_point = code_page_[b];
  int min_x = 0;
  if (font_ == nullptr || code_point == 0 ||
      TTF_GlyphMetrics32(font_, code_point, &min_x, nullptr, nullptr, nullptr, nullptr) != 0)
    return;
  SDL_Surface* surface =
      TTF_RenderGlyph32_Blended(font_, code_point, SDL_Color{255, 255, 255, 255});
  if (surface == nullptr)
    return;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(surface) != 0) {
    SDL_FreeSurface(surface);
    return;
  }
  // The renderer puts the pen at column -min_x when the ink reaches left of it, else at 0, and
  // the top of the cell at row 0.
  const int pen_column = min_x < 0 ? -min_x : 0;
  auto alpha = [surface](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    return static_cast<uint8_t>(row[x] >> 24);
  };
  int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alpha(x, y) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 >= 0) {
    glyph.left = x0 - pen_column;
    glyph.top = y0;
    glyph.width = x1 - x0 + 1;
    glyph.height = y1 - y0 + 1;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x)
        glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = alpha(x0 + x, y0 + y);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
}

GlyphCache::GlyphCache() : GlyphCache(find_text_face(false), find_text_face(true)) {}

std::optional<FontFace> GlyphCache::find_text_face(bool bold) {
  return match_font(text_family, bold);
}

GlyphCache::GlyphCache(const std::optional<FontFace>& regular,
                       const std::optional<FontFace>& bold) {
  ttf_ready_ = TTF_Init() == 0;
  if (ttf_ready_ && regular) {
    regular_ = {read_file(regular->file), regular->index};
  }
  if (regular_.bytes.empty()) {
    std::fprintf(stderr, "veltoro: no font for \"%s\" found; text is not shown\n", text_family);
    return;
  }
  if (bold && bold->bold)
    bold_ = {read_file(bold->file), bold->index};
  if (bold_.bytes.empty()) {
    std::fprintf(stderr, "veltoro: no bold face for \"%s\" found; bold text is drawn regular\n",
                 text_family);
    bold_ = regular_;
  }
}

GlyphCache::~GlyphCache() {
  last_ = nullptr;
  sets_.clear();  // closes the fonts before the library goes
  if (ttf_ready_)
    TTF_Quit();
}

int GlyphCache::point_size(int cell_height) {
  return std::max(1, static_cast<int>(static_cast<int64_t>(cell_height) * 2048 / 2288));
}

GlyphSet* GlyphCache::set(int cell_height, bool bold) {
  if (!has_font())
    return nullptr;
  if (last_ != nullptr && last_->cell_height() == cell_height && last_->bold() == bold)
    return last_;
  for (const auto& s : sets_) {
    if (s->cell_height() == cell_height && s->bold() == bold) {
      last_ = s.get();
      return last_;
    }
  }
  last_ = &make_set(cell_height, bold);
  return last_;
}

GlyphSet& GlyphCache::make_set(int cell_height, bool bold) {
  const FontData& data = bold ? bold_ : regular_;
  SDL_RWops* stream = SDL_RWFromConstMem(data.bytes.data(), static_cast<int>(data.bytes.size()));
  TTF_Font* font = nullptr;
  if (stream != nullptr) {
    font = TTF_OpenFontIndexDPIRW(stream, 1, point_size(cell_height), data.index, 72, 72);
  }
  if (font != nullptr)
    TTF_SetFontKerning(font, 0);
  sets_.push_back(std::make_unique<GlyphSet>(font, cell_height, bold, code_page_));
  return *sets_.back();
}

}  // namespace veltoro
