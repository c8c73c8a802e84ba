#pragma once
#include <chrono>

#include "platform/files/file_place.h"

namespace veltoro {

// How long a save waits for another copy of the game to finish its own save in the folder:
// far longer than a save takes even on a slow disk. A copy that holds the lock longer is stuck
// (stopped, frozen); the save then goes on without the lock and relies on checking, just
// before its rename, that the file is still the one it merged with.
inline constexpr std::chrono::milliseconds lock_patience{5000};

// While it lives, no other copy of the game saves into the same folder: an exclusive advisory
// lock on the folder itself, waited for at most patience.
class folder_lock {
 public:
  // Locks the folder of place (held() tells whether it was had in time).
  explicit folder_lock(const file_place& place, std::chrono::milliseconds patience = lock_patience);
  ~folder_lock();
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  // Whether the lock is held.
  bool held() const { return held_; }

 private:
  unique_fd folder_;
  bool held_ = false;
};

}  // namespace veltoro
