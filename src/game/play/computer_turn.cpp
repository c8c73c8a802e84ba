// The computer's turn in two phases, one per polozka tick: search and show the move as a ghost,
// then make it nine ticks later. The same ticks play the demonstration match behind the menus.
#include "core/board/move_lock.h"
#include "core/search/strengths.h"
#include "game/tvel.h"

namespace veltoro {
namespace {

// Ticks from showing a computer's move to making it: set on the ghost tick, which already
// counts one of them down.
constexpr int32_t ghost_ticks = 10;

// One acting tick's work under the tick's lock: the first phase when no move is pending, then
// the countdown, which makes the move when it reaches 0. Returns at the first failed checkpoint.
void play_computer_tick(Tvel& g, const move_lock_scope& lock) {
  if (g.computer_countdown == 0) {
    if (g.zakys(g.side_to_move)) {
      g.side_to_move = static_cast<side_t>(-g.side_to_move);  // the side to move passes
      if (g.zakys(g.side_to_move) && lock.holds()) {
        // Neither side can move: the game is over.
        if (g.screen_state == screen::match)
          g.screen_state = screen::match_over;
        else
          g.hrapoz();
      }
      return;
    }
    const player_kind& strength = kind_of(g.side_kind[g.side_to_move]);
    g.komp(strength.level, strength.depth, g.side_to_move);
    if (!lock.holds())
      return;
    g.tahaj(true, g.chosen_col, g.chosen_row);
    g.computer_countdown = ghost_ticks;
  }
  if (!lock.holds())
    return;
  --g.computer_countdown;
  if (g.computer_countdown == 0)
    g.tahaj(false, g.chosen_col, g.chosen_row);
}

}  // namespace

void Tvel::polozkaTimer() {
  if (starting())
    return;
  if (screen_state == screen::transition || screen_state == screen::match_over)
    return;
  if (screen_state == screen::match && person_to_move())
    return;  // a person's turn waits for input

  {
    const move_lock_scope lock(move_lock, screen_state);
    // Off while working, so no tick can come during a search.
    platform.set_timer(TimerId::polozka, false);
    play_computer_tick(*this, lock);
  }
  // Switching on restarts the interval: the next tick comes a whole interval after this work.
  platform.set_timer(TimerId::polozka, true);
}

}  // namespace veltoro
