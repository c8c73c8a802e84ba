#pragma once
#include <cstdint>

namespace veltoro {

// Accent states of name entry's code_state, set by the dead key.
inline constexpr uint8_t accent_acute = 1;
inline constexpr uint8_t accent_caron = 2;

// The character a key types with no modifier held (US-style map), or 0. Letters are not mapped
// here.
uint8_t unshifted_character(uint16_t key);
// The character a key types with Shift alone held, or 0. Letters are not mapped here.
uint8_t shifted_character(uint16_t key);
// The Windows-1250 accented form of letter key (65..90) in the given accent state, lower or
// upper case, or 0 when that accent has no such letter.
uint8_t accented_letter(uint8_t accent_state, uint16_t key, bool upper_case);

// One key release of a hidden decoration code: the key, the exact modifier set, the code_state
// it needs (any_state for a code's first key) and what it does: advance code_state to next, or
// toggle style bit (when bit is not 0).
struct decoration_step {
  uint16_t key;
  uint8_t modifiers;
  uint8_t from_state;
  uint8_t next_state;
  uint8_t bit;
};
inline constexpr uint8_t any_state = 0xFF;

// The step of a hidden decoration code that this release makes in code_state, or nullptr.
const decoration_step* find_decoration_step(uint16_t key, uint8_t modifiers, uint8_t code_state);

}  // namespace veltoro
