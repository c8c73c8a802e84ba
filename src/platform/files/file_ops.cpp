#include "platform/files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/files/eintr_retry.h"
#include "platform/files/file_names.h"
#include "platform/files/rename_no_replace.h"

namespace veltoro {

namespace {

// Reads exactly bytes.size() bytes; false with errno set on failure, errno 0 on an early end.
bool read_all(int fd, std::span<uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        retry_on_eintr([&] { return ::read(fd, bytes.data() + done, bytes.size() - done); });
    if (n <= 0) {
      if (n == 0)
        errno = 0;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes all of bytes; false with errno set on failure.
bool write_all(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        retry_on_eintr([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
    if (n < 0)
      return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

file_identity identity_of(const struct stat& info) {
  return {
      .exists = true,
      .device = info.st_dev,
      .file_number = static_cast<uint64_t>(info.st_ino),
      .size = info.st_size,
      .owner = info.st_uid,
      .group = info.st_gid,
      .mode = static_cast<mode_t>(info.st_mode & 07777),
      .changed_ns =
          static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
  };
}

// How many temporary names a save tries before it gives up.
constexpr int temporary_attempts = 100;

// Creates a new file beside the name, exclusively and without following a link; -1 on failure.
int create_temporary(const file_place& place, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
    name = temporary_name<char>(place.name, static_cast<uint64_t>(::getpid()), attempt);
    const int fd = retry_on_eintr([&] {
      return ::openat(place.folder.get(), name.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    });
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

write_result failure(const char* step, int error = errno) {
  return {error != 0 ? error : EIO, step};
}

// Gives the new file the old one's owner and group. Only root may give a file away, so for
// anyone else the owner must already be right; a group that cannot be kept is let go.
write_result keep_owner(int fd, const file_identity& old) {
  struct stat mine {};
  if (retry_on_eintr([&] { return ::fstat(fd, &mine); }) != 0)
    return failure("cannot look at the new file");
  if (mine.st_uid == old.owner && mine.st_gid == old.group)
    return {};
  if (retry_on_eintr([&] { return ::fchown(fd, old.owner, old.group); }) == 0)
    return {};
  const int error = errno;
  if (mine.st_uid != old.owner)
    return failure("it belongs to another user, and a new file could not keep that owner", error);
  static_cast<void>(
      retry_on_eintr([&] { return ::fchown(fd, static_cast<uid_t>(-1), old.group); }));
  return {};
}

}  // namespace

read_result read_exact_file(const file_place& place, std::span<uint8_t> bytes) {
  return read_exact_file(place, place.name, bytes);
}

read_result read_exact_file(const file_place& place, const std::string& name,
                            std::span<uint8_t> bytes) {
  // A pipe or device swapped in since the place was found is opened without blocking and never
  // read; a link swapped in is not followed (ELOOP).
  unique_fd file(retry_on_eintr([&] {
    return ::openat(place.folder.get(), name.c_str(),
                    O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  }));
  if (!file) {
    if (errno == ENOENT)
      return {read_outcome::missing, 0, {}};
    if (errno == ELOOP)
      return {read_outcome::not_a_file, 0, {}};
    return {read_outcome::failed, errno, {}};
  }
  struct stat info {};
  if (retry_on_eintr([&] { return ::fstat(file.get(), &info); }) != 0)
    return {read_outcome::failed, errno, {}};
  if (!S_ISREG(info.st_mode))
    return {read_outcome::not_a_file, 0, {}};
  const file_identity identity = identity_of(info);
  if (info.st_size != static_cast<off_t>(bytes.size()))
    return {read_outcome::wrong_size, 0, identity};
  if (!read_all(file.get(), bytes)) {
    // A file that shrank under us has the wrong size after all.
    if (errno == 0)
      return {read_outcome::wrong_size, 0, identity};
    return {read_outcome::failed, errno, identity};
  }
  if (const int error = file.close_now(); error != 0)
    return {read_outcome::failed, error, identity};
  return {read_outcome::done, 0, identity};
}

staged_file::staged_file(const file_place& place, const file_identity& old,
                         std::span<const uint8_t> bytes)
    : place_(place) {
  // Write-protected is the owner's write bit, whoever runs the game (root's access check
  // always says yes), or a file this user may not write.
  if (old.exists &&
      ((old.mode & S_IWUSR) == 0 || (retry_on_eintr([&] {
                                       return ::faccessat(place.folder.get(), place.name.c_str(),
                                                          W_OK, AT_EACCESS);
                                     }) != 0 &&
                                     (errno == EACCES || errno == EPERM || errno == EROFS)))) {
    result_ = failure("the file is write-protected", EACCES);
    return;
  }
  // The new file starts private and takes the old one's owner and mode before anyone could
  // open it; a first file gets the usual 0666 less the umask at its creation.
  unique_fd file(create_temporary(place, old.exists ? 0600 : 0666, temporary_));
  if (!file) {
    temporary_.clear();
    result_ = failure("cannot create a new file beside it");
    return;
  }
  if (old.exists) {
    result_ = keep_owner(file.get(), old);
    if (result_ && retry_on_eintr([&] { return ::fchmod(file.get(), old.mode & 0777); }) != 0)
      result_ = failure("cannot set its permissions");
  }
  if (!result_) {
  } else if (!write_all(file.get(), bytes)) {
    result_ = failure("cannot write");
  } else if (retry_on_eintr([&] { return ::fsync(file.get()); }) != 0) {
    result_ = failure("cannot flush it to disk");
  } else if (const int error = file.close_now(); error != 0) {
    result_ = {error, "cannot close"};
  }
}

staged_file::~staged_file() {
  if (!temporary_.empty())
    retry_on_eintr([&] { return ::unlinkat(place_.folder.get(), temporary_.c_str(), 0); });
}

write_result staged_file::put_in_place() {
  if (!result_)
    return result_;
  if (retry_on_eintr([&] {
        return ::renameat(place_.folder.get(), temporary_.c_str(), place_.folder.get(),
                          place_.name.c_str());
      }) != 0)
    return failure("cannot put the new file in place");
  temporary_.clear();
  return {};
}

swap_result staged_file::swap_in() {
  if (!result_)
    return {swap_outcome::failed, result_, {}};
  const int folder = place_.folder.get();
  if (retry_on_eintr(
          [&] { return rename_exchange(folder, temporary_.c_str(), place_.name.c_str()); }) == 0)
    return {swap_outcome::swapped, {}, std::exchange(temporary_, std::string())};
  const int error = errno;
  if (error == ENOENT)
    return place_if_free();
  if (no_such_rename(error))
    return {swap_outcome::unsupported, {}, {}};
  return {swap_outcome::failed, failure("cannot put the new file in place", error), {}};
}

swap_result staged_file::place_if_free() {
  if (!result_)
    return {swap_outcome::failed, result_, {}};
  const int folder = place_.folder.get();
  const char* from = temporary_.c_str();
  const char* to = place_.name.c_str();
  int error = 0;
  if (retry_on_eintr([&] { return rename_no_replace(folder, from, to); }) == 0) {
    temporary_.clear();
    return {swap_outcome::placed, {}, {}};
  }
  error = errno;
  if (no_such_rename(error)) {
    // A second name never replaces a file either; the temporary one then goes.
    if (retry_on_eintr([&] { return ::linkat(folder, from, folder, to, 0); }) == 0) {
      retry_on_eintr([&] { return ::unlinkat(folder, from, 0); });
      temporary_.clear();
      return {swap_outcome::placed, {}, {}};
    }
    error = errno;
    if (no_hard_links(error))
      return {swap_outcome::unsupported, {}, {}};
  }
  if (error == EEXIST)
    return {swap_outcome::occupied, {}, {}};
  return {swap_outcome::failed, failure("cannot put the new file in place", error), {}};
}

int move_aside(const file_place& place, std::string& aside) {
  const int folder = place.folder.get();
  for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
    aside = temporary_name<char>(place.name, static_cast<uint64_t>(::getpid()),
                                 temporary_attempts + attempt);
    struct stat info {};
    if (retry_on_eintr(
            [&] { return ::fstatat(folder, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW); }) == 0)
      continue;  // a name of this process's that is taken: never renamed over
    if (retry_on_eintr(
            [&] { return ::renameat(folder, place.name.c_str(), folder, aside.c_str()); }) == 0)
      return 0;
    return errno != 0 ? errno : EIO;
  }
  return EEXIST;
}

int put_back(const file_place& place, const std::string& name, bool exchange) {
  const int folder = place.folder.get();
  const int done = retry_on_eintr([&] {
    return exchange ? rename_exchange(folder, name.c_str(), place.name.c_str())
                    : ::renameat(folder, name.c_str(), folder, place.name.c_str());
  });
  return done == 0 ? 0 : (errno != 0 ? errno : EIO);
}

bool remove_beside(const file_place& place, const std::string& name) {
  return retry_on_eintr([&] { return ::unlinkat(place.folder.get(), name.c_str(), 0); }) == 0;
}

void make_durable(const file_place& place) {
  static_cast<void>(retry_on_eintr([&] { return ::fsync(place.folder.get()); }));
}

}  // namespace veltoro
