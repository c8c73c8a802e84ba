#pragma once
#include <cstdint>

#include "core/board/stone_colours.h"
#include "core/search/strengths.h"

namespace veltoro {

// The largest high-score table number.
inline constexpr uint8_t last_table = 4;

// The next value of a cycle 0..last: 0 after last or anything above it.
constexpr uint8_t step_up(uint8_t value, uint8_t last) {
  return value >= last ? 0 : static_cast<uint8_t>(value + 1);
}

// The previous value of a cycle 0..last: last after 0.
constexpr uint8_t step_down(uint8_t value, uint8_t last) {
  return value == 0 ? last : static_cast<uint8_t>(value - 1);
}

// A player's next stone colour, skipping the other player's colour.
constexpr uint8_t colour_up(uint8_t colour, uint8_t other) {
  do {
    colour = step_up(colour, last_colour);
  } while (colour == other);
  return colour;
}

// A player's previous stone colour, skipping the other player's colour.
constexpr uint8_t colour_down(uint8_t colour, uint8_t other) {
  do {
    colour = step_down(colour, last_colour);
  } while (colour == other);
  return colour;
}

// Steps the setting of options-menu line 1..4 forward: player 1's kind, player 1's colour,
// player 2's kind, player 2's colour (a colour skips the other player's). Other lines change
// nothing.
inline void step_option_forward(int line, uint8_t& kind1, uint8_t& colour1, uint8_t& kind2,
                                uint8_t& colour2) {
  if (line == 1)
    kind1 = step_up(kind1, last_kind);
  else if (line == 2)
    colour1 = colour_up(colour1, colour2);
  else if (line == 3)
    kind2 = step_up(kind2, last_kind);
  else if (line == 4)
    colour2 = colour_up(colour2, colour1);
}

// Steps the setting of options-menu line 1..4 back, as step_option_forward steps it forward.
inline void step_option_backward(int line, uint8_t& kind1, uint8_t& colour1, uint8_t& kind2,
                                 uint8_t& colour2) {
  if (line == 1)
    kind1 = step_down(kind1, last_kind);
  else if (line == 2)
    colour1 = colour_down(colour1, colour2);
  else if (line == 3)
    kind2 = step_down(kind2, last_kind);
  else if (line == 4)
    colour2 = colour_down(colour2, colour1);
}

}  // namespace veltoro
