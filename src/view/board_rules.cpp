// The board's capture rule under the lock rule: the stones and ghost layer it owns, turned by
// the rules of the core.
#include <cassert>

#include "core/board/capture_rules.h"
#include "core/board/move_lock.h"
#include "view/tdoska.h"

namespace veltoro {

tdoska::tdoska(screen& move_lock, const screen& screen_state)
    : move_lock_(&move_lock), screen_state_(&screen_state) {
  sprite = spr::doska;
  duration = 0;
}

int tdoska::turn_line(bool into_ghost, uint8_t col, uint8_t row, int8_t dcol, int8_t drow,
                      side_t side) {
  return veltoro::turn_line(stones, into_ghost ? ghost : stones, col, row, dcol, drow, side);
}

int tdoska::turn_all(bool into_ghost, uint8_t col, uint8_t row, side_t side) {
  assert(col >= 1 && col <= 8 && row >= 1 && row <= 8);
  move_lock_scope lock(*move_lock_, *screen_state_);
  ghost = {};
  if (stones[col][row] != 0)
    return 0;
  int count = 0;
  for (const auto& d : capture_directions) {
    // The lock is checked before every direction, as all board work checks it.
    if (!lock.holds())
      break;
    count += turn_line(into_ghost, col, row, d[0], d[1], side);
  }
  return count;
}

}  // namespace veltoro
