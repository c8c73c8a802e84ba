#pragma once
#include <algorithm>
#include <cstdint>

#include "core/bitmap32.h"
#include "platform/command_line.h"

namespace veltoro {

// Where the 640x480 frame lies in the window: enlarged `scale` times (each frame pixel a
// scale x scale block), then shown as width x height window pixels with its top-left corner at
// window pixel (left, top). A size other than scale times the frame's is reached by a smooth
// reduction of the enlarged frame.
struct FrameView {
  int scale = 1;
  int left = 0;
  int top = 0;
  int width = frame_width;
  int height = frame_height;

  // Whether the frame fills a window of exactly its own size, pixel for pixel.
  bool plain() const { return scale == 1 && left == 0 && top == 0 && !smooth(); }
  // Whether the enlarged frame is reduced smoothly to the shown size.
  bool smooth() const { return width != frame_width * scale || height != frame_height * scale; }
};

// The view of one whole scale, its top-left corner at (left, top).
inline FrameView whole_view(int scale, int left = 0, int top = 0) {
  return {scale, left, top, frame_width * scale, frame_height * scale};
}

// The largest whole scale, `asked` at most and 1 at least, at which a window and its frame
// (frame_across and frame_down pixels more than the client area) fit a usable area.
inline int fitting_scale(int asked, int usable_width, int usable_height, int frame_across,
                         int frame_down) {
  int scale = asked;
  while (scale > 1 && (frame_width * scale + frame_across > usable_width ||
                       frame_height * scale + frame_down > usable_height))
    --scale;
  return scale;
}

// The scale a display of dots_per_inch asks for (96 being 1): the nearest whole number, from
// smallest_scale to largest_scale.
inline int scale_for_dpi(float dots_per_inch) {
  if (!(dots_per_inch >= 96.0f * smallest_scale))  // a smaller DPI, none or not a number
    return smallest_scale;
  if (dots_per_inch >= 96.0f * largest_scale)
    return largest_scale;
  return static_cast<int>(dots_per_inch / 96.0f + 0.5f);
}

// The largest whole scale at which the frame fits a window_width x window_height area, centred
// in it (scale 1 at the top-left corner when even that does not fit).
inline FrameView fitted_view(int window_width, int window_height) {
  const int scale = std::max(1, std::min(window_width / frame_width, window_height / frame_height));
  FrameView view = whole_view(scale);
  view.left = std::max(0, (window_width - view.width) / 2);
  view.top = std::max(0, (window_height - view.height) / 2);
  return view;
}

// The frame as large as the area allows with its shape kept, centred: enlarged by the next
// whole scale up, then reduced smoothly, so edges stay crisp where they can.
inline FrameView filling_view(int window_width, int window_height) {
  FrameView view;
  if (int64_t{window_width} * frame_height <= int64_t{window_height} * frame_width) {
    view.width = window_width;
    view.height = static_cast<int>(int64_t{window_width} * frame_height / frame_width);
  } else {
    view.height = window_height;
    view.width = static_cast<int>(int64_t{window_height} * frame_width / frame_height);
  }
  if (view.width <= frame_width || view.height <= frame_height)
    return fitted_view(window_width, window_height);
  view.scale = (view.width + frame_width - 1) / frame_width;
  if (!view.smooth())
    return fitted_view(window_width, window_height);
  view.left = (window_width - view.width) / 2;
  view.top = (window_height - view.height) / 2;
  return view;
}

// The full-screen view of a window_width x window_height screen for the player's choice: the
// largest whole scale (sharp), the largest size (fit), or (automatic) the whole scale unless it
// leaves more than a quarter of the screen unused.
inline FrameView full_screen_view(int window_width, int window_height, FullScreenFit fit) {
  const FrameView whole = fitted_view(window_width, window_height);
  if (fit == FullScreenFit::sharp)
    return whole;
  if (fit == FullScreenFit::fit)
    return filling_view(window_width, window_height);
  const int64_t screen = int64_t{window_width} * window_height;
  const int64_t used = int64_t{whole.width} * whole.height;
  return 4 * used < 3 * screen ? filling_view(window_width, window_height) : whole;
}

// Window coordinate (one axis) to frame coordinate, for a frame frame_size pixels long shown as
// shown_size window pixels from frame_edge on: whole frame pixels from the frame's edge, rounding
// down, so a place left of or above the frame stays negative.
inline int frame_coordinate(int window_coordinate, int frame_edge, int shown_size, int frame_size) {
  const int64_t from_edge = int64_t{window_coordinate - frame_edge} * frame_size;
  return static_cast<int>(from_edge >= 0 ? from_edge / shown_size
                                         : -((-from_edge + shown_size - 1) / shown_size));
}

// The same for a frame enlarged a whole number of times.
inline int frame_coordinate(int window_coordinate, int frame_edge, int scale) {
  return frame_coordinate(window_coordinate, frame_edge, scale, 1);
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
