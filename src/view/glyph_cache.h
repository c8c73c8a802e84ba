#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/font_lookup.h"
#include "assets/windows1250.h"

struct _TTF_Font;

namespace veltoro {

// One rendered letter: its whole-pixel advance and its ink as coverage values.
struct Glyph {
  int advance = 0;  // pixels from this letter's pen position to the next one's
  int left = 0;     // ink box: left column relative to the pen position,
  int top = 0;      // top row relative to the top of the cell,
  int width = 0;    // and its size (0 for a letter without ink such as the space)
  int height = 0;
  std::vector<uint8_t> coverage;  // width x height values 0..255, rows from the top
};

// The letters of one face at one cell height, each rendered the first time it is asked for.
class GlyphSet {
 public:
  // Letters of font (owned; may be null, then every letter is empty) at cell_height.
  GlyphSet(_TTF_Font* font, int cell_height, bool bold, const Windows1250& code_page);
  ~GlyphSet();
  GlyphSet(const GlyphSet&) = delete;
  GlyphSet& operator=(const GlyphSet&) = delete;

  // The letter of Windows-1250 byte b with its ink; allocates only the first time b is drawn.
  const Glyph& glyph(uint8_t b) {
    if (!rendered_[b])
      render(b);
    return glyphs_[b];
  }
  // The advance of byte b in whole pixels, without rendering its ink; no allocation once known.
  int advance(uint8_t b) {
    if (!measured_[b])
      measure(b);
    return glyphs_[b].advance;
  }
  // The cell height and weight this set was made for.
  int cell_height() const { return cell_height_; }
  bool bold() const { return bold_; }

 private:
  void measure(uint8_t b);
  void render(uint8_t b);

  _TTF_Font* font_;
  int cell_height_;
  bool bold_;
  const Windows1250& code_page_;
  std::array<bool, 256> measured_{};
  std::array<bool, 256> rendered_{};
  std::array<Glyph, 256> glyphs_;
};

// The text fonts: face "Arial" regular and bold as fontconfig matches them, read once, and one
// GlyphSet per (cell height, bold) made on first use.
class GlyphCache {
 public:
  // Finds and reads the two faces; writes one line to stderr when there is no font at all.
  GlyphCache();
  // Reads the two given faces (a missing bold face falls back to the regular one); writes one
  // line to stderr when the regular face is missing or unreadable.
  GlyphCache(const std::optional<FontFace>& regular, const std::optional<FontFace>& bold);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // True when a font was found; without one there are no letters to draw.
  bool has_font() const { return !regular_.bytes.empty(); }
  // The letters at cell_height (1 or more) in the bold or regular face; null without a font.
  // Allocates only the first time a (cell height, bold) pair is asked for.
  GlyphSet* set(int cell_height, bool bold);

  // The point size (at 72 dpi) of a cell height: floor(h * 2048 / 2288), at least 1.
  static int point_size(int cell_height);

 private:
  struct FontData {
    std::vector<uint8_t> bytes;
    int index = 0;
  };
  GlyphSet& make_set(int cell_height, bool bold);
  // The face of the text family that fontconfig matches, bold or regular.
  static std::optional<FontFace> find_text_face(bool bold);

  bool ttf_ready_ = false;
  Windows1250 code_page_;
  FontData regular_;
  FontData bold_;
  std::vector<std::unique_ptr<GlyphSet>> sets_;
  GlyphSet* last_ = nullptr;
};

}  // namespace veltoro
