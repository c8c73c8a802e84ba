#pragma once
#include <algorithm>
#include <cstdint>

#include "core/bitmap32.h"

namespace veltoro {

// Where the 640x480 frame lies in the window: each frame pixel covers scale x scale window
// pixels, the frame's top-left corner at window pixel (left, top).
struct FrameView {
  int scale = 1;
  int left = 0;
  int top = 0;

  // Whether the frame fills a window of exactly its own size, pixel for pixel.
  bool plain() const { return scale == 1 && left == 0 && top == 0; }
  // The frame's width and height in window pixels.
  int width() const { return frame_width * scale; }
  int height() const { return frame_height * scale; }
};

// The largest whole scale at which the frame fits a window_width x window_height area, centred
// in it (scale 1 at the top-left corner when even that does not fit).
inline FrameView fitted_view(int window_width, int window_height) {
  const int scale = std::max(1, std::min(window_width / frame_width, window_height / frame_height));
  FrameView view{scale, 0, 0};
  view.left = std::max(0, (window_width - view.width()) / 2);
  view.top = std::max(0, (window_height - view.height()) / 2);
  return view;
}

// Window coordinate (one axis) to frame coordinate: whole frame pixels from the frame's edge,
// rounding down, so a place left of or above the frame stays negative.
inline int frame_coordinate(int window_coordinate, int frame_edge, int scale) {
  const int from_edge = window_coordinate - frame_edge;
  return from_edge >= 0 ? from_edge / scale : -((-from_edge + scale - 1) / scale);
}

// enlarge_row for one fixed scale, so the compiler can unroll and vectorise the repeats.
template <int scale>
void enlarge_row_by(const uint32_t* row, uint32_t* out, int count) {
  const int whole = count / scale;
  for (int x = 0; x < whole; ++x) {
    for (int k = 0; k < scale; ++k)
      out[x * scale + k] = row[x];
  }
  for (int done = whole * scale; done < count; ++done)
    out[done] = row[whole];
}

// Writes the first `count` pixels of a frame row enlarged `scale` times (each pixel repeated),
// into out; count is in output pixels and may end inside a repeated pixel.
inline void enlarge_row(const uint32_t* row, int scale, uint32_t* out, int count) {
  switch (scale) {
    case 1:
      return enlarge_row_by<1>(row, out, count);
    case 2:
      return enlarge_row_by<2>(row, out, count);
    case 3:
      return enlarge_row_by<3>(row, out, count);
    case 4:
      return enlarge_row_by<4>(row, out, count);
    default:
      for (int done = 0; done < count; ++row) {
        const int end = std::min(count, done + scale);
        while (done < end)
          out[done++] = *row;
      }
  }
}

}  // namespace veltoro
