#include "view/canvas.h"

#include <algorithm>
#include <utility>

#include "view/glyph_cache.h"

namespace veltoro {
namespace {

// Blends the ink of glyph with its pen at column pen_x of the row cell_top, clipped to target.
void blend_glyph(Bitmap32& target, const Glyph& glyph, int64_t pen_x, int64_t cell_top,
                 uint32_t red, uint32_t green, uint32_t blue) {
  const int64_t gx = pen_x + glyph.left;
  const int64_t gy = cell_top + glyph.top;
  const int64_t x_from = std::max<int64_t>(gx, 0);
  const int64_t x_to = std::min<int64_t>(gx + glyph.width, target.width);
  const int64_t y_from = std::max<int64_t>(gy, 0);
  const int64_t y_to = std::min<int64_t>(gy + glyph.height, target.height);
  for (int64_t y = y_from; y < y_to; ++y) {
    const uint8_t* cover = glyph.coverage.data() + (y - gy) * glyph.width - gx;
    uint32_t* row = target.row(static_cast<int>(y));
    for (int64_t x = x_from; x < x_to; ++x) {
      const uint32_t a = cover[x];
      if (a == 0)
        continue;
      const uint32_t p = row[x];
      const uint32_t keep = 255 - a;
      const uint32_t r = (red * a + ((p >> 16) & 0xFF) * keep + 127) / 255;
      const uint32_t g = (green * a + ((p >> 8) & 0xFF) * keep + 127) / 255;
      const uint32_t b = (blue * a + (p & 0xFF) * keep + 127) / 255;
      row[x] = (r << 16) | (g << 8) | b;
    }
  }
}

}  // namespace

Canvas::Canvas(Bitmap32& target) : target_(target), glyphs_(std::make_unique<GlyphCache>()) {}

Canvas::Canvas(Bitmap32& target, std::unique_ptr<GlyphCache> glyphs)
    : target_(target), glyphs_(std::move(glyphs)) {}

Canvas::Canvas(Bitmap32& target, PendingGlyphs pending)
    : target_(target), pending_(std::move(pending)) {}

Canvas::~Canvas() = default;

GlyphSet* Canvas::letters() {
  if (pending_) {
    glyphs_ = pending_();
    pending_ = nullptr;
  }
  return glyphs_ ? glyphs_->set(height_, bold_) : nullptr;
}

void Canvas::set_font_height(int cell_height) {
  height_ = std::max(1, cell_height);
}

void Canvas::set_bold(bool bold) {
  bold_ = bold;
}

void Canvas::set_colour(uint32_t colour_word) {
  colour_ = colour_word;
}

void Canvas::text_out(int x, int y, std::string_view text) {
  GlyphSet* letters = this->letters();
  if (letters == nullptr)
    return;
  const uint32_t red = colour_ & 0xFF;
  const uint32_t green = (colour_ >> 8) & 0xFF;
  const uint32_t blue = (colour_ >> 16) & 0xFF;
  int64_t pen = x;
  for (char c : text) {
    const Glyph& glyph = letters->glyph(static_cast<uint8_t>(c));
    if (glyph.width > 0)
      blend_glyph(target_, glyph, pen, y, red, green, blue);
    pen += glyph.advance;
  }
}

int Canvas::text_width(std::string_view text) {
  GlyphSet* letters = this->letters();
  if (letters == nullptr)
    return 0;
  int width = 0;
  for (char c : text)
    width += letters->advance(static_cast<uint8_t>(c));
  return width;
}

}  // namespace veltoro
