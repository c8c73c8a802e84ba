#pragma once
#include <cstdint>
#include <string>

#include "core/board/side.h"
#include "view/tokno.h"

namespace veltoro {

// Index of side s's score line in a panel of line_count lines: line 3 for +1, 4 for -1 of seven.
constexpr int score_line_index(int line_count, side_t s) {
  return (line_count - 1) - (s + 5) / 2;
}

// Writes side s's score line into panel (reusing the line's storage); a panel without that line
// is left alone.
void write_score_line(tokno& panel, side_t s, uint16_t score, int count);

}  // namespace veltoro
