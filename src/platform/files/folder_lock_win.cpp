// Windows: a folder cannot be locked itself, so the lock is an exclusive LockFileEx on a hidden
// lock file beside the table file (".<name>.lock") that goes when its last holder closes it; the
// same patience as on Linux. While a closed lock file waits for its last holder, it cannot be
// opened: that counts as a lock not yet free.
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
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0)
      std::this_thread::sleep_for(pause);
    const HANDLE file =
        CreateFileW(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      // Being deleted (a holder has let go, another one still holds it): not yet free.
      if (GetLastError() == ERROR_ACCESS_DENIED &&
          GetFileAttributesW(lock_file.c_str()) != INVALID_FILE_ATTRIBUTES)
        continue;
      return;  // the folder cannot take a lock file: done without
    }
    fd_ = static_cast<int>(reinterpret_cast<intptr_t>(file));
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      held_ = true;
      return;
    }
    const DWORD error = GetLastError();
    CloseHandle(file);
    fd_ = -1;
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
      return;
  }
}

folder_lock::~folder_lock() {
  if (fd_ >= 0)
    CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd_)));  // lets the lock go
}

}  // namespace veltoro
