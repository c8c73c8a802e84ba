#pragma once
#include <array>
#include <cstdint>

#include "assets/sprite_ids.h"
#include "core/bitmap32.h"

namespace veltoro {

// The sprite store: the 28 pictures, converted to 0x00RRGGBB once, drawn into one target.
class tbmp {
 public:
  // Loads and converts all 28 sprites from the program's data; draws into target.
  explicit tbmp(Bitmap32& target);
  // Uses the given pictures as they are (any sizes); draws into target. For tests and tools.
  tbmp(Bitmap32& target, std::array<Bitmap32, spr::count> pictures);

  // Copies sprite index with its top-left at (x, y), clipped to the target, leaving out exact
  // white (0x00FFFFFF). Allocates nothing.
  void draw_sprite(uint8_t index, int32_t x, int32_t y);

  // The converted picture of a sprite.
  const Bitmap32& bitmap(uint8_t index) const { return bitmaps_[index]; }

 private:
  Bitmap32& target_;
  std::array<Bitmap32, spr::count> bitmaps_;
};

}  // namespace veltoro
