#pragma once
#include <string>

namespace veltoro {

// While it lives, no other copy of the game saves into the same folder: an exclusive advisory
// lock on the folder itself. A lock that is not free within about two seconds, or a folder that
// cannot be locked, is done without; the lock only narrows the moment two saves could cross.
class folder_lock {
 public:
  // Locks the folder that holds the file at path.
  explicit folder_lock(const std::string& path);
  ~folder_lock();
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  // Whether the lock is held.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace veltoro
