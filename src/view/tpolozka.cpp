#include "view/tpolozka.h"

#include <cassert>

namespace veltoro {

void tpolozka::glide_to(int32_t new_x, int32_t new_y, int32_t ms) {
  if (new_x == x && new_y == y && duration == 0)
    return;
  start_x = x;
  start_y = y;
  target_x = new_x;
  target_y = new_y;
  elapsed = 0;
  duration = ms;
}

void tpolozka::advance(int32_t step) {
  assert(moving() && step >= 0);
  elapsed += step;
  if (elapsed > duration)
    elapsed = duration;
  // The products stay far inside 32 bits for every glide the game makes; 64-bit arithmetic only
  // keeps an absurd caller from overflowing. C++ division truncates toward zero.
  x = static_cast<int32_t>(start_x +
                           (static_cast<int64_t>(target_x - start_x) * elapsed) / duration);
  y = static_cast<int32_t>(start_y +
                           (static_cast<int64_t>(target_y - start_y) * elapsed) / duration);
  if (elapsed == duration)
    duration = 0;
}

}  // namespace veltoro
