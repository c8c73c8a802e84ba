#pragma once
#include <cstdint>

namespace veltoro {

// Modifier bits of a key release: the set of Shift, Ctrl and Alt held.
inline constexpr uint8_t mod_shift = 1;
inline constexpr uint8_t mod_ctrl = 2;
inline constexpr uint8_t mod_alt = 4;

// A key release as the game sees it: Windows virtual-key code and the mod_* bits held.
struct KeyRelease {
  uint16_t code = 0;
  uint8_t modifiers = 0;
  friend bool operator==(const KeyRelease&, const KeyRelease&) = default;
};

// Windows virtual-key codes the game reads or is given.
namespace vk {
inline constexpr uint16_t back = 8;
inline constexpr uint16_t clear = 12;  // keypad 5 with Num Lock off
inline constexpr uint16_t enter = 13;
inline constexpr uint16_t shift = 16;
inline constexpr uint16_t control = 17;
inline constexpr uint16_t menu_alt = 18;
inline constexpr uint16_t pause = 19;
inline constexpr uint16_t capital = 20;  // Caps Lock
inline constexpr uint16_t escape = 27;
inline constexpr uint16_t space = 32;
inline constexpr uint16_t prior = 33;  // Page Up
inline constexpr uint16_t next = 34;   // Page Down
inline constexpr uint16_t end = 35;
inline constexpr uint16_t home = 36;
inline constexpr uint16_t left = 37;
inline constexpr uint16_t up = 38;
inline constexpr uint16_t right = 39;
inline constexpr uint16_t down = 40;
inline constexpr uint16_t snapshot = 44;  // Print Screen
inline constexpr uint16_t insert = 45;
inline constexpr uint16_t del = 46;
inline constexpr uint16_t lwin = 91;
inline constexpr uint16_t rwin = 92;
inline constexpr uint16_t apps = 93;  // the menu key
inline constexpr uint16_t numpad0 = 96;
inline constexpr uint16_t multiply = 106;
inline constexpr uint16_t add = 107;
inline constexpr uint16_t subtract = 109;
inline constexpr uint16_t decimal = 110;
inline constexpr uint16_t divide = 111;
inline constexpr uint16_t numlock = 144;
inline constexpr uint16_t scroll = 145;      // Scroll Lock
inline constexpr uint16_t oem_1 = 186;       // ;
inline constexpr uint16_t oem_plus = 187;    // =
inline constexpr uint16_t oem_comma = 188;   // ,
inline constexpr uint16_t oem_minus = 189;   // -
inline constexpr uint16_t oem_period = 190;  // .
inline constexpr uint16_t oem_2 = 191;       // /
inline constexpr uint16_t oem_3 = 192;       // `
inline constexpr uint16_t oem_4 = 219;       // [
inline constexpr uint16_t oem_5 = 220;       // backslash: the dead key of name entry
inline constexpr uint16_t oem_6 = 221;       // ]
inline constexpr uint16_t oem_7 = 222;       // '
inline constexpr uint16_t oem_102 = 226;     // the ISO key between left Shift and Z
}  // namespace vk

}  // namespace veltoro
