#pragma once
#include <cstdint>

namespace veltoro {

// The value of move_lock when no board work holds it.
inline constexpr uint8_t lock_free = 4;

// The lock rule for one piece of board work: takes move_lock if it is free (recording the
// screen), frees it on the way out only if this scope took it.
class move_lock_scope {
 public:
  // Takes the lock when it holds 4, storing the current screen in it.
  move_lock_scope(uint8_t& move_lock, const uint8_t& screen_state)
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
  uint8_t& lock_;
  const uint8_t& screen_;
  bool took_;
};

}  // namespace veltoro
