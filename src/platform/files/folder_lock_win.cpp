// Windows: a folder cannot be locked itself, so the lock is an exclusive LockFileEx on a hidden
// lock file beside the table file (".<name>.lock"), kept there for the next save; the same
// patience as on Linux.
#include <chrono>
#include <thread>

#include "platform/files/folder_lock.h"
#include "platform/files/win_files.h"

namespace veltoro {

namespace {

constexpr int attempts = 200;
constexpr std::chrono::milliseconds pause{10};

}  // namespace

folder_lock::folder_lock(const std::string& path) {
  const std::wstring target = full_wide_path(path);
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring lock_file =
      target.substr(0, slash + 1) + L"." + target.substr(slash + 1) + L".lock";
  const HANDLE file = CreateFileW(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return;
  fd_ = static_cast<int>(reinterpret_cast<intptr_t>(file));
  for (int attempt = 0; attempt < attempts; ++attempt) {
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      held_ = true;
      return;
    }
    if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING)
      return;
    std::this_thread::sleep_for(pause);
  }
}

folder_lock::~folder_lock() {
  if (fd_ >= 0)
    CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd_)));  // lets the lock go
}

}  // namespace veltoro
