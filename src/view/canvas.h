#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/bitmap32.h"

namespace veltoro {

class GlyphCache;
class GlyphSet;

// Text on a 32-bit picture: face "Arial" (fontconfig match), cell height in pixels, regular or
// bold, colour word with red in the low byte, transparent background, placed by the cell's
// top-left corner. Texts are Windows-1250 bytes.
class Canvas {
 public:
  // Draws into target; finds the fonts once. Without a font, text draws nothing and measures 0.
  explicit Canvas(Bitmap32& target);
  // Draws into target with the given fonts (for tests: a cache built from chosen font files).
  Canvas(Bitmap32& target, std::unique_ptr<GlyphCache> glyphs);
  // Takes its letters from pending, called once, when text is first drawn or measured. For a
  // start that finds and reads the font elsewhere meanwhile.
  using PendingGlyphs = std::function<std::unique_ptr<GlyphCache>()>;
  Canvas(Bitmap32& target, PendingGlyphs pending);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Sets the character cell height in pixels (1 or more).
  void set_font_height(int cell_height);
  // Chooses the real bold face (true) or the regular face (false).
  void set_bold(bool bold);
  // Sets the text colour: a colour word with red in the low byte, then green, then blue.
  void set_colour(uint32_t colour_word);

  // The current font settings.
  int font_height() const { return height_; }
  bool bold() const { return bold_; }
  uint32_t colour() const { return colour_; }

  // Writes text with the top-left of its cell at (x, y), blended over what is there, clipped.
  void text_out(int x, int y, std::string_view text);
  // The width in pixels of text in the current font (sum of whole-pixel advances, no kerning).
  int text_width(std::string_view text);

 private:
  Bitmap32& target_;
  int height_ = 35;
  bool bold_ = false;
  uint32_t colour_ = 0;
  // The letters at the current height and weight; null without a font.
  GlyphSet* letters();

  PendingGlyphs pending_;
  std::unique_ptr<GlyphCache> glyphs_;
};

}  // namespace veltoro
