// What the coming ticks of the computer's timer will do while nothing else happens, so that the
// platform can sleep through those that change nothing a player sees or hears. It mirrors the
// tests at the top of polozkaTimer and its countdown.
#include "core/board/move_lock.h"
#include "game/tvel.h"

namespace veltoro {

TickOutlook Tvel::tick_outlook(TimerId timer) const {
  // The start tick, and any tick while board work or a glide is under way, always matters.
  if (timer != TimerId::polozka || starting() || gliding || move_lock != lock_free)
    return {};
  // Ticks that polozkaTimer leaves at once: on the match-over screen, in a transition, and in a
  // match while a person is to move. Only input can change that.
  if (screen_state == screen::transition || screen_state == screen::match_over ||
      (screen_state == screen::match && person_to_move()))
    return {0, true};
  // A ghosted move waiting: every tick until the one that makes it only counts down.
  if (computer_countdown > 1)
    return {static_cast<uint32_t>(computer_countdown - 1), false};
  // The next tick searches, passes, ends a game or makes the move.
  return {};
}

}  // namespace veltoro
