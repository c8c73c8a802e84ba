#include "platform/files/file_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "platform/files/eintr_retry.h"

namespace veltoro {

namespace {

// The process id in a name ".<file>.<pid>-<n>.tmp", or 0 when the name is not of that form.
pid_t temporary_owner(std::string_view name, std::string_view file) {
  const std::string_view suffix = ".tmp";
  if (name.size() <= file.size() + 2 + suffix.size() || name[0] != '.' ||
      name.substr(1, file.size()) != file || name[1 + file.size()] != '.' ||
      !name.ends_with(suffix))
    return 0;
  const std::string_view middle =
      name.substr(file.size() + 2, name.size() - file.size() - 2 - suffix.size());
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size())
    return 0;
  for (const char c : middle.substr(dash + 1)) {
    if (c < '0' || c > '9')
      return 0;
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(middle.data(), middle.data() + dash, pid);
  if (error != std::errc() || end != middle.data() + dash || pid <= 0)
    return 0;
  return pid;
}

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
    const pid_t owner = temporary_owner(entry->d_name, place.name);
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
