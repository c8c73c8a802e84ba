#pragma once
#include <string>
#include <vector>

namespace art {

// A grey-level coverage picture (0..1 per pixel), row 0 at the top; starts empty.
class Mask {
 public:
  // An empty mask of the given size.
  Mask(int width, int height);

  // Width in pixels.
  int width() const { return width_; }
  // Height in pixels.
  int height() const { return height_; }

  // The value at (x, y), or 0 outside the mask.
  float get(int x, int y) const;
  // Sets the value at (x, y); outside points are ignored.
  void set(int x, int y, float v);
  // Bilinear value at a real point (pixel centres at integer + 0.5), 0 outside.
  float sample(double x, double y) const;

  // This mask blurred with a Gaussian of the given standard deviation in pixels.
  Mask blurred(double sigma) const;

  // This mask moved by (dx, dy) whole pixels (uncovered pixels become 0).
  Mask shifted(int dx, int dy) const;

 private:
  int width_;
  int height_;
  std::vector<float> values_;
};

// The file of the best font that fontconfig finds for the pattern (for example
// "Liberation Sans:bold"); empty when none is found.
std::string find_font(const std::string& pattern);

// Renders text (UTF-8) with the font file at the point size into a mask of the given size, with
// the text cell's top-left corner at (x, y). Returns false if the font cannot be opened.
bool render_text(Mask& into, const std::string& font_file, int point_size, const std::string& text,
                 int x, int y);

// Width and height in pixels of text in the font at the point size (0, 0 on failure).
std::pair<int, int> text_size(const std::string& font_file, int point_size,
                              const std::string& text);

}  // namespace art
