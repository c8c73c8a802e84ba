#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"

namespace veltoro {

// Decodes a PNG file into 0x00RRGGBB pixels with 0 in the top byte; alpha is ignored. Any bit
// depth and colour type; 16-bit channels keep their high byte. Empty when the bytes do not decode.
std::optional<Bitmap32> decode_picture(std::span<const uint8_t> file_bytes);

// Decodes a PNG file into 0xAARRGGBB pixels, alpha kept (opaque where the file has none); for the
// window icon. Empty when the bytes do not decode.
std::optional<Bitmap32> decode_picture_with_alpha(std::span<const uint8_t> file_bytes);

}  // namespace veltoro
