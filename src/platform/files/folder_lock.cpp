#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/files/eintr_retry.h"

namespace veltoro {

folder_lock::folder_lock(const file_place& place, std::chrono::milliseconds patience) {
  // A descriptor of its own: the lock goes with it, whatever else has the folder open.
  folder_ = unique_fd(retry_on_eintr(
      [&] { return ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  if (!folder_)
    return;
  // Copies that began to wait together give up at different moments, each after a share of
  // half the patience more of its own, so a stuck holder never sets them all going at once.
  const auto own_share = std::chrono::milliseconds(
      patience.count() / 2 * static_cast<long>(static_cast<unsigned>(::getpid()) % 997) / 997);
  const auto give_up = std::chrono::steady_clock::now() + patience + own_share;
  std::chrono::milliseconds pause{2};
  for (;;) {
    if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR)
      return;  // no locks here (some network file systems): the check before the rename stays
    if (std::chrono::steady_clock::now() >= give_up)
      return;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
}

folder_lock::~folder_lock() = default;  // closing the folder lets the lock go

}  // namespace veltoro
