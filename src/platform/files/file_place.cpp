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

// Joins a name to the path of its folder, for messages ("" is the current folder).
std::string joined(const std::string& folder, const std::string& name) {
  if (folder.empty())
    return name;
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// The parts of a path between its slashes, in order ("" for none between two slashes).
std::vector<std::string> parts_of(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    parts.emplace_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos)
      return parts;
    start = slash + 1;
  }
}

file_place failure(file_place place, int error, const char* what = "") {
  place.kind = place_kind::failed;
  place.what = what;
  place.error = error != 0 ? error : EIO;
  return place;
}

// A handle on the name in folder, whatever it is, that opens nothing: a device's open is never
// called, and a link is not followed.
unique_fd handle_on(int folder, const std::string& name) {
  return unique_fd(retry_on_eintr(
      [&] { return ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC); }));
}

// The rule of the kernel's protected links for every link on the way, kept as strict as the
// game always was about other users: a link is followed when this user made it, or when root
// made it in a folder of root's whose names no one else may change (not writable by others, or
// sticky, like /tmp). A link of another user, or one that was put in another user's folder, is
// never followed.
bool may_follow(uid_t link_owner, const struct stat& folder) {
  if (link_owner == ::geteuid())
    return true;
  return link_owner == 0 && folder.st_uid == 0 &&
         ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (folder.st_mode & S_ISVTX) != 0);
}

}  // namespace

file_place locate_file(const std::string& path) {
  file_place place;
  place.path = path;
  std::vector<std::string> pending = parts_of(path);
  std::string shown_folder;  // the folder's path for messages; "" for the current one
  const bool absolute = path.starts_with('/');
  unique_fd folder = absolute ? handle_on(AT_FDCWD, "/") : handle_on(AT_FDCWD, ".");
  if (absolute) {
    shown_folder = "/";
    pending.erase(pending.begin());
  }
  if (!folder)
    return failure(std::move(place), errno);
  int links = 0;
  std::size_t next = 0;
  while (next < pending.size()) {
    const std::string part = pending[next++];
    const bool last = next == pending.size();
    const char* why = links > 0 ? "cannot follow the link" : "";
    if (last && (part.empty() || part == "." || part == "..")) {
      place.path = joined(shown_folder, part);
      place.kind = place_kind::not_a_file;
      place.what = "a folder";
      return place;
    }
    if (part.empty() || part == ".")
      continue;
    unique_fd handle = handle_on(folder.get(), part);
    if (!handle) {
      if (errno != ENOENT || !last)
        return failure(std::move(place), errno, why);
      place.kind = place_kind::usable;
      place.exists = false;
    } else {
      struct stat info {};
      if (retry_on_eintr([&] { return ::fstat(handle.get(), &info); }) != 0)
        return failure(std::move(place), errno);
      if (S_ISLNK(info.st_mode)) {
        struct stat holder {};
        if (retry_on_eintr([&] { return ::fstat(folder.get(), &holder); }) != 0)
          return failure(std::move(place), errno, why);
        if (!may_follow(info.st_uid, holder)) {
          place.kind = place_kind::not_ours;
          place.what = user_in_words(info.st_uid);
          return place;
        }
        if (++links > longest_chain)
          return failure(std::move(place), ELOOP, "cannot follow the link");
        std::vector<char> text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = retry_on_eintr(
            [&] { return ::readlinkat(handle.get(), "", text.data(), text.size()); });
        if (n < 0)
          return failure(std::move(place), errno, "cannot follow the link");
        if (static_cast<std::size_t>(n) >= text.size() || n == 0)
          return failure(std::move(place), n == 0 ? ENOENT : ENAMETOOLONG,
                         "cannot follow the link");
        const std::string_view target(text.data(), static_cast<std::size_t>(n));
        std::vector<std::string> parts = parts_of(target);
        if (target.starts_with('/')) {
          folder = handle_on(AT_FDCWD, "/");
          if (!folder)
            return failure(std::move(place), errno, "cannot follow the link");
          shown_folder = "/";
          parts.erase(parts.begin());
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(next));
        pending.insert(pending.begin(), parts.begin(), parts.end());
        next = 0;
        continue;
      }
      if (!last) {
        if (!S_ISDIR(info.st_mode))
          return failure(std::move(place), ENOTDIR, why);
        folder = std::move(handle);
        shown_folder = part == ".." ? joined(shown_folder, "..") : joined(shown_folder, part);
        continue;
      }
      if (!S_ISREG(info.st_mode)) {
        place.path = joined(shown_folder, part);
        place.kind = place_kind::not_a_file;
        place.what = kind_in_words(info.st_mode);
        return place;
      }
      place.kind = place_kind::usable;
      place.exists = true;
    }
    // The folder holding the file, opened for what the save does in it (lock, flush, list).
    place.folder = unique_fd(retry_on_eintr(
        [&] { return ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!place.folder)
      return failure(std::move(place), errno, why);
    place.name = part;
    place.path = joined(shown_folder, part);
    return place;
  }
  return failure(std::move(place), ENOENT);
}

}  // namespace veltoro
