#include "platform/files/file_place.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/files/eintr_retry.h"

namespace veltoro {

namespace {

// As many links as the system itself follows in one path.
constexpr int longest_chain = 40;

// What a file that is not a regular file is, in words.
const char* kind_in_words(mode_t mode) {
  if (S_ISDIR(mode))
    return "a folder";
  if (S_ISCHR(mode))
    return "a character device";
  if (S_ISBLK(mode))
    return "a block device";
  if (S_ISFIFO(mode))
    return "a named pipe";
  if (S_ISSOCK(mode))
    return "a socket";
  return "not a regular file";
}

// A user's name, or their number when the password database does not know them.
std::string user_in_words(uid_t uid) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(4096);
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
    return std::string(found->pw_name) + " (uid " + std::to_string(uid) + ")";
  return "uid " + std::to_string(uid);
}

// The folder part and the name part of a path; the folder is "." for a bare name.
struct path_parts {
  std::string folder;
  std::string name;
};

path_parts split_path(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos)
    return {std::string(1, '.'), std::string(path)};
  return {slash == 0 ? std::string(1, '/') : std::string(path.substr(0, slash)),
          std::string(path.substr(slash + 1))};
}

// Joins a link's text to the path of the link's folder, for messages.
std::string shown_path(const std::string& folder, const std::string& name) {
  if (folder == ".")
    return name;
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

file_place failure(file_place place, int error, const char* what = "") {
  place.kind = place_kind::failed;
  place.what = what;
  place.error = error != 0 ? error : EIO;
  return place;
}

// Opens the folder at path, relative to base.
unique_fd open_folder(int base, const std::string& path) {
  return unique_fd(retry_on_eintr(
      [&] { return ::openat(base, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

}  // namespace

bool trusted_link_owner(uid_t owner) {
  return owner == ::geteuid() || owner == 0;
}

file_place locate_file(const std::string& path) {
  file_place place;
  const path_parts parts = split_path(path);
  const std::string& folder = parts.folder;
  std::string name = parts.name;
  place.path = path;
  place.folder = open_folder(AT_FDCWD, folder);
  if (!place.folder)
    return failure(std::move(place), errno);
  std::string shown_folder = folder;
  for (int hop = 0; hop <= longest_chain; ++hop) {
    place.name = name;
    place.path = shown_path(shown_folder, name);
    if (name.empty() || name == "." || name == "..") {
      place.kind = place_kind::not_a_file;
      place.what = "a folder";
      return place;
    }
    // A handle on the name itself, link or not, that opens nothing: a device's open is never
    // called, and the link's owner and text are read from this very link.
    const unique_fd handle(retry_on_eintr([&] {
      return ::openat(place.folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    }));
    if (!handle) {
      if (errno != ENOENT)
        return failure(std::move(place), errno, hop > 0 ? "cannot follow the link" : "");
      place.kind = place_kind::usable;
      place.exists = false;
      return place;
    }
    struct stat info {};
    if (retry_on_eintr([&] { return ::fstat(handle.get(), &info); }) != 0)
      return failure(std::move(place), errno);
    if (S_ISREG(info.st_mode)) {
      place.kind = place_kind::usable;
      place.exists = true;
      return place;
    }
    if (!S_ISLNK(info.st_mode)) {
      place.kind = place_kind::not_a_file;
      place.what = kind_in_words(info.st_mode);
      return place;
    }
    if (!trusted_link_owner(info.st_uid)) {
      place.kind = place_kind::not_ours;
      place.what = user_in_words(info.st_uid);
      return place;
    }
    std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t n =
        retry_on_eintr([&] { return ::readlinkat(handle.get(), "", text.data(), text.size()); });
    if (n < 0)
      return failure(std::move(place), errno, "cannot follow the link");
    if (static_cast<std::size_t>(n) >= text.size())
      return failure(std::move(place), ENAMETOOLONG, "cannot follow the link");
    const path_parts next_parts =
        split_path(std::string_view(text.data(), static_cast<std::size_t>(n)));
    const std::string& next_folder = next_parts.folder;
    unique_fd next =
        open_folder(next_folder.starts_with('/') ? AT_FDCWD : place.folder.get(), next_folder);
    if (!next)
      return failure(std::move(place), errno, "cannot follow the link");
    if (next_folder.starts_with('/'))
      shown_folder = next_folder;
    else if (next_folder != ".")
      shown_folder = shown_path(shown_folder, next_folder);
    place.folder = std::move(next);
    name = next_parts.name;
  }
  return failure(std::move(place), ELOOP, "cannot follow the link");
}

}  // namespace veltoro
