// Showing and making a move: the one path of every move, by a person, the computer or the
// demonstration match behind the menus.
#include "core/board/match_score.h"
#include "core/board/move_lock.h"
#include "game/tvel.h"
#include "view/score_line.h"

namespace veltoro {
void Tvel::tahaj(bool ghost_only, uint8_t col, uint8_t row) {
  const move_lock_scope lock(move_lock, screen_state);
  const side_t s = side_to_move;

  if (ghost_only) {
    if (!lock.holds())
      return;
    const int n = board.turn_all(true, col, row, s);
    // The possible gain shows only in a match; the demonstration writes the plain line.
    const bool counted = n > 0 && screen_state == screen::match;
    write_score_line(match_panel, s, side_score[s], counted ? n : 0);
    if (n > 0) {
      if (!lock.holds())
        return;
      board.ghost[col][row] = s;
      if (screen_state == screen::match)
        zvuk(cue::ghost);
    }
  } else {
    const int n = board.turn_all(false, col, row, s);
    if (screen_state == screen::match) {
      zvuk(cue::stone);
      // Scores stop at 0 and 65535: a wrapped loser would read as a winner everywhere the
      // scores are compared.
      const scores_after_move after = score_move(side_score[s], side_score[-s], n);
      side_score[s] = after.mover;
      side_score[-s] = after.other;
      write_score_line(match_panel, s, side_score[s], 0);
      write_score_line(match_panel, static_cast<side_t>(-s), side_score[-s], 0);
    }
    if (!lock.holds())
      return;
    board.stones[col][row] = s;
    side_to_move = static_cast<side_t>(-s);
    if (zakys(static_cast<side_t>(-s))) {
      side_to_move = s;  // the other side passes
      if (zakys(s)) {
        if (screen_state == screen::match)
          screen_state = screen::match_over;
        else
          hrapoz();
      }
    }
  }

  if (!gliding)
    prekresli(true);
}

}  // namespace veltoro
