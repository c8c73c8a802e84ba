#include "platform/files/file_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace veltoro {

namespace {

// As many links as the system itself follows in one path.
constexpr int longest_chain = 40;

}  // namespace

std::string link_target(const std::string& path) {
  std::filesystem::path current(path);
  for (int hop = 0; hop <= longest_chain; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return current.string();
    std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t n = ::readlink(current.c_str(), text.data(), text.size());
    if (n < 0)
      return {};
    if (static_cast<std::size_t>(n) >= text.size()) {
      errno = ENAMETOOLONG;  // the link changed while being read
      return {};
    }
    const std::filesystem::path next(std::string(text.data(), static_cast<std::size_t>(n)));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  errno = ELOOP;
  return {};
}

}  // namespace veltoro
