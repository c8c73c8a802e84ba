#include "graphics/tbmp.h"

namespace veltoro {

tbmp::tbmp(Bitmap32& target) : target_(target) {
  for (int i = 0; i < spr::count; ++i) {
    bitmaps_[i] = Bitmap32(sprite_sizes[i].width, sprite_sizes[i].height);
  }
}

void tbmp::draw_sprite(uint8_t, int32_t, int32_t) {}

}  // namespace veltoro
