#pragma once
#include <cstdint>
#include <string>

#include "board/side.h"
#include "menus/tokno.h"

namespace veltoro {

// The lowest and highest match score a side can hold.
inline constexpr uint16_t lowest_score = 0;
inline constexpr uint16_t highest_score = 65535;

// Index of side s's score line in a panel of line_count lines: line 3 for +1, 4 for -1 of seven.
constexpr int score_line_index(int line_count, side_t s) {
  return (line_count - 1) - (s + 5) / 2;
}

// The score line text of side s: seven spaces, the player number, ": ", the score, and, for a
// count above 0, "+" and the count.
std::string score_line_text(side_t s, uint16_t score, int count);

// Writes side s's score line into panel (reusing the line's storage); a panel without that line
// is left alone.
void write_score_line(tokno& panel, side_t s, uint16_t score, int count);

// The two scores after a move that turned n stones: the mover gains n * n - 1 and the other side
// loses n * n, each held within lowest_score..highest_score instead of wrapping.
struct scores_after_move {
  uint16_t mover;
  uint16_t other;
};
scores_after_move score_move(uint16_t mover, uint16_t other, int turned);

}  // namespace veltoro
