#include "assets/sprite_load.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "assets/picture_decode.h"
#include "assets/resources.h"
#include "assets/sprite_ids.h"

namespace veltoro {

Bitmap32 load_sprite_picture(uint8_t index, std::span<const uint8_t> file_bytes) {
  const SpriteSize size = sprite_sizes[index];
  std::optional<Bitmap32> picture = decode_picture(file_bytes);
  if (!picture) {
    std::fprintf(stderr, "veltoro: sprite %s is missing or unreadable; it draws nothing\n",
                 sprite_names[index]);
  } else if (picture->width != size.width || picture->height != size.height) {
    std::fprintf(stderr, "veltoro: sprite %s is %dx%d instead of %dx%d; it draws nothing\n",
                 sprite_names[index], picture->width, picture->height, size.width, size.height);
  } else {
    return std::move(*picture);
  }
  Bitmap32 blank(size.width, size.height);
  std::fill(blank.pixels.begin(), blank.pixels.end(), transparent_white);
  return blank;
}

std::array<Bitmap32, spr::count> load_sprite_pictures() {
  std::array<Bitmap32, spr::count> pictures;
  for (int i = 0; i < spr::count; ++i)
    pictures[i] = load_sprite_picture(static_cast<uint8_t>(i), find_resource(sprite_names[i]));
  return pictures;
}

}  // namespace veltoro
