#pragma once
#include <cstdint>

#include "core/screen.h"

namespace veltoro {

// The value of move_lock when no board work holds it. It is the value of screen::match_over, and
// may be: no board work begins on the finished-match screen (its timer tick returns at once, its
// keys and its click only go on to the result), so the lock never holds match_over as the screen
// of work under way, and the two meanings never meet.
inline constexpr screen lock_free = screen::match_over;

// The lock rule for one piece of board work: takes move_lock if it is free (recording the
// screen), frees it on the way out only if this scope took it.
class move_lock_scope {
 public:
  // Takes the lock when it is free, storing the current screen in it.
  move_lock_scope(screen& move_lock, const screen& screen_state)
      : lock_(move_lock), screen_(screen_state), took_(move_lock == lock_free) {
    if (took_)
      lock_ = screen_;
  }
  ~move_lock_scope() {
    if (took_)
      lock_ = lock_free;
  }
  move_lock_scope(const move_lock_scope&) = delete;
  move_lock_scope& operator=(const move_lock_scope&) = delete;

  // The checkpoint: true while the screen is still the one the outermost work began on.
  bool holds() const { return lock_ == screen_; }

 private:
  screen& lock_;
  const screen& screen_;
  bool took_;
};

}  // namespace veltoro
