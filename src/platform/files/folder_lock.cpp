#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace veltoro {

namespace {

constexpr int attempts = 200;
constexpr std::chrono::milliseconds pause{10};

}  // namespace

folder_lock::folder_lock(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty())
    folder = ".";
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0)
    return;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR)
      return;
    std::this_thread::sleep_for(pause);
  }
}

folder_lock::~folder_lock() {
  if (fd_ >= 0)
    ::close(fd_);  // closing the folder lets the lock go
}

}  // namespace veltoro
