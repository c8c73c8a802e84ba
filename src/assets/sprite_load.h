#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "assets/sprite_ids.h"
#include "core/bitmap32.h"

namespace veltoro {

// The picture of sprite index (0..27) decoded from file_bytes. When the bytes are missing, do not
// decode or give the wrong size, writes one line to stderr and returns an all-white picture of
// the sprite's size, which draws nothing.
Bitmap32 load_sprite_picture(uint8_t index, std::span<const uint8_t> file_bytes);

// The pictures of all 28 sprites from the program's data, as load_sprite_picture gives them.
std::array<Bitmap32, spr::count> load_sprite_pictures();

}  // namespace veltoro
