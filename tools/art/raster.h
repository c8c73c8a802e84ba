#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// An opaque colour from 0..255 channel values.
Rgba rgb255(int r, int g, int b);

// Linear mix of two colours (t = 0 gives a, t = 1 gives b), alpha included.
Rgba mix(Rgba a, Rgba b, float t);

// The colour scaled by k (alpha kept).
Rgba scaled(Rgba c, float k);

// A picture of floating-point pixels, row 0 at the top; starts fully transparent.
class Raster {
 public:
  // A transparent picture of the given size.
  Raster(int width, int height);

  // Width in pixels.
  int width() const { return width_; }
  // Height in pixels.
  int height() const { return height_; }

  // The pixel at (x, y); x and y must be inside.
  Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // The pixel at (x, y); x and y must be inside.
  const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Composites c over the pixel at (x, y) with the given coverage (0..1); outside pixels are
  // ignored.
  void blend(int x, int y, Rgba c, float coverage = 1.0f);

  // Composites the whole of other over this picture with its top-left corner at (x, y).
  void draw(const Raster& other, int x, int y, float opacity = 1.0f);

  // Fills every pixel with c.
  void fill(Rgba c);

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// One 8-bit channel from 0..1, rounded to nearest and clamped.
uint8_t to_byte(float v);

// Writes the picture as an RGB PNG for the game's white key: pixels with alpha below alpha_cut
// become exactly 255,255,255; the others are composited over matte, and any that would come out
// exactly white are moved to 254,254,254. Returns false when the file could not be written.
bool save_keyed(const Raster& picture, const std::string& path, Rgba matte,
                float alpha_cut = 0.35f);

// Writes a fully opaque picture as an RGB PNG in which no pixel is exactly white.
bool save_opaque(const Raster& picture, const std::string& path);

// Writes the picture as an RGBA PNG; fully transparent pixels are stored as white with alpha 0.
bool save_rgba(const Raster& picture, const std::string& path);

}  // namespace art
