#include "platform/files/file_leftovers.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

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

int remove_leftover_temporaries(const std::string& path, std::time_t now) {
  const std::filesystem::path target(path);
  const std::string file = target.filename().string();
  std::filesystem::path folder = target.parent_path();
  if (folder.empty())
    folder = ".";
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error)
    return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    const pid_t owner = temporary_owner(name, file);
    if (owner == 0 || owner == ::getpid())
      continue;
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || now - info.st_mtime < leftover_age_s)
      continue;
    if (process_gone(owner) && ::unlink(entry.path().c_str()) == 0)
      ++removed;
  }
  return removed;
}

}  // namespace veltoro
