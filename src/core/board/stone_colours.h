#pragma once
#include <cstdint>

namespace veltoro {

// The stone colours a player may choose, numbered 0 ("BlacK") to 7 ("WhitE"); the same numbers
// are the colour bits of a high-score row's style byte.
inline constexpr uint8_t colour_count = 8;
// The largest colour number.
inline constexpr uint8_t last_colour = colour_count - 1;

}  // namespace veltoro
