#pragma once
#include <array>
#include <cstdint>

namespace veltoro {

// A side: +1 (player 1, moves first) or -1 (player 2).
using side_t = int8_t;

// A pair of values indexed directly by side -1 and +1.
template <class T>
struct by_side {
  T minus{};
  T plus{};
  // The value of side s (+1 or -1; anything positive counts as +1).
  T& operator[](int s) { return s > 0 ? plus : minus; }
  const T& operator[](int s) const { return s > 0 ? plus : minus; }
  bool operator==(const by_side&) const = default;
};

// Player number of side s: 1 for +1, 2 for -1.
constexpr int player_number(int s) {
  return (3 - s) / 2;
}

// An 8x8 grid indexed [col][row], both 1..8 (index 0 unused).
template <class T>
using grid8 = std::array<std::array<T, 9>, 9>;

// A cell of the board.
struct cell {
  uint8_t col = 0;
  uint8_t row = 0;
  bool operator==(const cell&) const = default;
};

}  // namespace veltoro
