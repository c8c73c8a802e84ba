#include "platform/files/file_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/files/eintr_retry.h"
#include "platform/files/file_names.h"

namespace veltoro {

namespace {

bool process_gone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int remove_leftover_temporaries(const file_place& place, std::time_t now) {
  const int listing = retry_on_eintr(
      [&] { return ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (listing < 0)
    return 0;
  DIR* folder = ::fdopendir(listing);
  if (folder == nullptr) {
    ::close(listing);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const auto owner = static_cast<pid_t>(temporary_owner<char>(entry->d_name, place.name));
    if (owner == 0 || owner == ::getpid())
      continue;
    struct stat info {};
    if (retry_on_eintr([&] {
          return ::fstatat(place.folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW);
        }) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        now - info.st_mtime < leftover_age_s)
      continue;
    if (process_gone(owner) &&
        retry_on_eintr([&] { return ::unlinkat(place.folder.get(), entry->d_name, 0); }) == 0)
      ++removed;
  }
  ::closedir(folder);
  return removed;
}

}  // namespace veltoro
