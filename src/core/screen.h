#pragma once
#include <cstdint>

namespace veltoro {

// The screen shown. The values are those screen_state has always held, and the tests and the
// frame logs name them by.
enum class screen : uint8_t {
  main_menu = 0,
  high_scores = 1,
  options = 2,
  match = 3,
  match_over = 4,
  name_entry = 5,
  transition = 6,  // items glide between two screens; input waits
};

// The number of screens that answer input (all but the transition).
inline constexpr int answering_screens = static_cast<int>(screen::transition);

}  // namespace veltoro
