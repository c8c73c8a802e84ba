#include "graphics/tbmp.h"

#include <utility>

#include "graphics/resources.h"
#include "graphics/sprite_load.h"

namespace veltoro {

tbmp::tbmp(Bitmap32& target) : target_(target) {
  for (int i = 0; i < spr::count; ++i)
    bitmaps_[i] = load_sprite_picture(static_cast<uint8_t>(i), find_resource(sprite_names[i]));
}

tbmp::tbmp(Bitmap32& target, std::array<Bitmap32, spr::count> pictures)
    : target_(target), bitmaps_(std::move(pictures)) {}

void tbmp::draw_sprite(uint8_t index, int32_t x, int32_t y) {
  const Bitmap32& sprite = bitmaps_[index];
  // 64-bit edges: a sprite far off screen cannot overflow x + w.
  const int64_t w = sprite.width;
  const int64_t h = sprite.height;
  const int64_t frame_w = target_.width;
  const int64_t frame_h = target_.height;
  if (y + h <= 0 || y >= frame_h || x + w <= 0 || x >= frame_w)
    return;
  const int top = static_cast<int>(y >= 0 ? y : 0);
  const int bottom = static_cast<int>(y + h > frame_h ? frame_h - 1 : y + h - 1);
  const int left = static_cast<int>(x >= 0 ? x : 0);
  const int skip = static_cast<int>(x < 0 ? -static_cast<int64_t>(x) : 0);
  const int right = static_cast<int>(x + w > frame_w ? frame_w - 1 : x + w - 1);
  const int columns = right - left + 1;
  for (int r = top; r <= bottom; ++r) {
    const uint32_t* source = sprite.row(static_cast<int>(r - y)) + skip;
    uint32_t* frame = target_.row(r) + left;
    for (int c = 0; c < columns; ++c) {
      const uint32_t p = source[c];
      // Written as a select so that the compiler can copy many pixels per step.
      frame[c] = (p == transparent_white) ? frame[c] : p;
    }
  }
}

}  // namespace veltoro
