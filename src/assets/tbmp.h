#pragma once
#include <array>
#include <cstdint>
#include <functional>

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
  // Takes its pictures from pending, called once, when a sprite is first drawn or asked for;
  // draws into target. For a start that decodes the pictures elsewhere meanwhile.
  using PendingPictures = std::function<std::array<Bitmap32, spr::count>()>;
  tbmp(Bitmap32& target, PendingPictures pending);

  // Copies sprite index with its top-left at (x, y), clipped to the target, leaving out exact
  // white (0x00FFFFFF). Allocates nothing once the pictures are there.
  void draw_sprite(uint8_t index, int32_t x, int32_t y);

  // The converted picture of a sprite.
  const Bitmap32& bitmap(uint8_t index) const { return pictures()[index]; }

 private:
  // The pictures, taken from pending_ first if they are still to come.
  const std::array<Bitmap32, spr::count>& pictures() const {
    if (pending_)
      take_pending();
    return bitmaps_;
  }
  void take_pending() const;

  Bitmap32& target_;
  mutable PendingPictures pending_;
  mutable std::array<Bitmap32, spr::count> bitmaps_;
};

}  // namespace veltoro
