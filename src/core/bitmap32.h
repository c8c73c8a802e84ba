#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltoro {

// A 32-bit picture of 0x00RRGGBB words, rows from the top, no padding.
struct Bitmap32 {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Bitmap32() = default;
  // Creates a picture of the given size filled with zero pixels.
  Bitmap32(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}

  // Address of the first pixel of row y (0 is the top row).
  uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  // Pixel at column x of row y; no bounds check.
  uint32_t& at(int x, int y) { return row(y)[x]; }
  uint32_t at(int x, int y) const { return row(y)[x]; }
};

// Width and height of the game's frame in pixels.
inline constexpr int frame_width = 640;
inline constexpr int frame_height = 480;

}  // namespace veltoro
