// Windows: a folder cannot be locked itself, so the lock is an exclusive LockFileEx on a hidden
// lock file beside the table file (".<name>.lock") that goes when its last holder closes it; the
// same patience as on Linux, the same pauses. While a closed lock file waits for its last holder,
// it cannot be opened: that counts as a lock not yet free.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/files/folder_lock.h"
#include "platform/files/win_files.h"

namespace veltoro {

folder_lock::folder_lock(const file_place& place, std::chrono::milliseconds patience) {
  const std::wstring target = place_path(place.path);
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring lock_file =
      target.substr(0, slash + 1) + L"." + target.substr(slash + 1) + L".lock";
  const auto give_up = std::chrono::steady_clock::now() + patience;
  std::chrono::milliseconds pause{2};
  for (bool first = true;; first = false) {
    if (!first) {
      if (std::chrono::steady_clock::now() >= give_up)
        return;  // stuck elsewhere: the check before the rename stays
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds{50});
    }
    const HANDLE file =
        CreateFileW(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      // Being deleted (a holder has let go, another one still holds it): not yet free.
      if (GetLastError() == ERROR_ACCESS_DENIED &&
          GetFileAttributesW(lock_file.c_str()) != INVALID_FILE_ATTRIBUTES)
        continue;
      return;  // the folder takes no lock file: the check before the rename stays
    }
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      folder_ = unique_fd(descriptor_of(file));
      held_ = true;
      return;
    }
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
      return;
  }
}

folder_lock::~folder_lock() = default;  // closing the lock file lets the lock go

}  // namespace veltoro
