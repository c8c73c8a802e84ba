// Menu windows: their lines, their drawing and the point-to-line test.
//
// With n lines every line owns a band of 286 / (n + 2) pixels of the 286-pixel frame; the band of
// line i begins 286 * (i + 1) / (n + 2) below the window's top, so one band stays free above the
// first line and below the last.
#include "view/tokno.h"

#include <cstdint>

#include "view/draw_target.h"

namespace veltoro {
namespace {

constexpr int frame_height_px = 286;  // height of the MENU frame
constexpr int text_left = 75;         // texts start this far right of the window's edge
constexpr int text_drop = 4;          // a text's top lies this far below its band's top
constexpr int marker_left = 25;       // the keyboard marker's left edge
constexpr int marker_rise = 3;        // the marker's top lies this far above its band's top
constexpr int menu_font_height = 35;
constexpr int pick_left = 20;    // points from x + 20 ...
constexpr int pick_right = 290;  // ... to x + 290 (both inside) belong to a line

// base + 286 * (i + 1) / (n + 2), truncated toward zero. Worked out exactly in integers: the
// quotient equals the floating-point one except where that one is whole, so truncating either
// gives the same pixel (-283 + 31.78 gives -251, not -252).
int32_t band_offset_top(int64_t base, int64_t i, int64_t n) {
  const int64_t d = n + 2;
  return static_cast<int32_t>((base * d + frame_height_px * (i + 1)) / d);
}

// The lines and the texts' common part of both window kinds' drawing. bold_line(i) tells whether
// line i is written in the bold face.
template <class BoldLine>
void draw_frame_and_lines(const tokno& window, DrawTarget& target, BoldLine bold_line) {
  Canvas& canvas = target.canvas;
  canvas.set_bold(false);
  canvas.set_font_height(menu_font_height);
  target.sprites.draw_sprite(window.sprite, window.x, window.y);
  const int64_t n = static_cast<int64_t>(window.lines.size());
  for (int64_t i = 0; i < n; ++i) {
    const ttext& line = window.lines[static_cast<std::size_t>(i)];
    canvas.set_bold(bold_line(i, n));
    canvas.set_colour(line.colour);
    canvas.text_out(window.x + text_left, band_offset_top(int64_t{window.y} + text_drop, i, n),
                    line.text);
  }
}

}  // namespace

ttext make_line(std::string_view text, uint32_t colour) {
  return ttext{std::string(text), colour};
}

void tokno::set_lines(std::span<const ttext> new_lines, bool shown, uint8_t line) {
  lines.assign(new_lines.begin(), new_lines.end());
  resting_colours_.clear();
  for (const ttext& l : lines)
    resting_colours_.push_back(l.colour);
  marker_shown = shown;
  marker_line = line;
}

void tokno::show_resting_colours() {
  for (std::size_t i = 0; i < lines.size() && i < resting_colours_.size(); ++i)
    lines[i].colour = resting_colours_[i];
}

void tokno::draw(DrawTarget& target) const {
  draw_frame_and_lines(*this, target, [](int64_t, int64_t) { return false; });
  if (marker_shown) {
    const int64_t n = static_cast<int64_t>(lines.size());
    target.sprites.draw_sprite(spr::kurzor2, x + marker_left,
                               band_offset_top(int64_t{y} - marker_rise, marker_line, n));
  }
}

void toknovhre::draw(DrawTarget& target, uint16_t score_plus, uint16_t score_minus) const {
  // The leading side's score line (line n - 4 for side +1, n - 3 for side -1) is bold.
  draw_frame_and_lines(*this, target, [score_plus, score_minus](int64_t i, int64_t n) {
    return (i == n - 4 && score_plus > score_minus) || (i == n - 3 && score_plus < score_minus);
  });
}

int32_t tokno::line_at(int32_t px, int32_t py) const {
  const int64_t n = static_cast<int64_t>(lines.size());
  const int64_t dx = int64_t{px} - x;
  if (dx < pick_left || dx > pick_right)
    return -1;
  const int64_t k = (n + 2) * (int64_t{py} - y);
  // floor(k / 286) - 1: a point on a band boundary belongs to the lower line.
  const int64_t q = k >= 0 ? k / frame_height_px : -((-k + frame_height_px - 1) / frame_height_px);
  const int64_t candidate = q - 1;
  if (candidate < 0 || candidate > n - 1)
    return -1;
  return static_cast<int32_t>(candidate);
}

}  // namespace veltoro
