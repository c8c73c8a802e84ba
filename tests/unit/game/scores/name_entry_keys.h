#pragma once
// Key releases for the name-entry tests, written as a person types them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/test_game.h"

namespace veltoro::name_test {

// One key release: the key code and the modifiers held.
struct key {
  uint16_t code;
  uint8_t modifiers = 0;
};

// The letter key of c (a..z or A..Z) with no modifier.
constexpr key letter(char c) {
  return {static_cast<uint16_t>(c >= 'a' ? c - 32 : c), 0};
}
// The key of c with Shift alone held.
constexpr key with_shift(char c) {
  return {letter(c).code, mod_shift};
}
// The key of c with Ctrl alone held.
constexpr key with_ctrl(char c) {
  return {letter(c).code, mod_ctrl};
}
inline constexpr key enter{vk::enter};
inline constexpr key backspace{vk::back};
inline constexpr key del{vk::del};
inline constexpr key home{vk::home};
inline constexpr key end{vk::end};
inline constexpr key left{vk::left};
inline constexpr key right{vk::right};
inline constexpr key shift_released{vk::shift};
inline constexpr key ctrl_released{vk::control};
inline constexpr key dead_key{vk::oem_5};
inline constexpr key dead_key_shifted{vk::oem_5, mod_shift};
inline constexpr key escape{vk::escape};

// The releases that type text: letters as they are, capitals with Shift, digits and space.
inline std::vector<key> typing(const std::string& text) {
  std::vector<key> keys;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z')
      keys.push_back(with_shift(c));
    else if (c >= 'a' && c <= 'z')
      keys.push_back(letter(c));
    else
      keys.push_back({static_cast<uint16_t>(c), 0});
  }
  return keys;
}

// Ends a match with a person's win over a level-4 computer, or over another person, and runs
// the glide into name entry.
inline void win_match(TestGame& g, bool against_person) {
  g.game.side_kind[+1] = 0;
  g.game.side_kind[-1] = against_person ? 0 : 4;
  g.game.side_score[+1] = 1500;
  g.game.side_score[-1] = 300;
  g.game.screen_state = screen::match_over;
  g.game.hra_zapis();
}

}  // namespace veltoro::name_test
