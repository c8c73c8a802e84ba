#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"

namespace veltoro {

// Decodes a picture file (PNG, or any format SDL2_image reads) into 0x00RRGGBB pixels with 0 in
// the top byte; alpha and any colour key are ignored. Empty when the bytes do not decode.
std::optional<Bitmap32> decode_picture(std::span<const uint8_t> file_bytes);

}  // namespace veltoro
