#include "platform/files/file_keepsake.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace veltoro {

namespace {

constexpr int most_keepsakes = 1000;

// Closes a descriptor when it goes out of scope.
struct open_file {
  int fd;
  explicit open_file(int descriptor) : fd(descriptor) {}
  ~open_file() {
    if (fd >= 0)
      ::close(fd);
  }
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;
};

// Reads up to size bytes; the count read, or -1.
ssize_t read_some(int fd, char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, into + done, size - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return -1;
    if (n == 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// True when the two files hold the same bytes (or are one file).
bool same_bytes(const std::string& a, const std::string& b) {
  struct stat info_a {
  }, info_b{};
  if (::stat(a.c_str(), &info_a) != 0 || ::lstat(b.c_str(), &info_b) != 0)
    return false;
  if (!S_ISREG(info_b.st_mode))
    return false;
  if (info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino)
    return true;
  if (info_a.st_size != info_b.st_size)
    return false;
  open_file file_a(::open(a.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  open_file file_b(::open(b.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (file_a.fd < 0 || file_b.fd < 0)
    return false;
  std::array<char, 65536> chunk_a{}, chunk_b{};
  for (;;) {
    const ssize_t n_a = read_some(file_a.fd, chunk_a.data(), chunk_a.size());
    const ssize_t n_b = read_some(file_b.fd, chunk_b.data(), chunk_b.size());
    if (n_a < 0 || n_a != n_b)
      return false;
    if (n_a == 0)
      return true;
    if (!std::equal(chunk_a.begin(), chunk_a.begin() + n_a, chunk_b.begin()))
      return false;
  }
}

// Copies the file at from into a new file named to (for a file system without hard links); on
// failure nothing is left under to. 0 or the system's error code.
int copy_into_new(const std::string& from, const std::string& to) {
  open_file source(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (source.fd < 0)
    return errno;
  open_file copy(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (copy.fd < 0)
    return errno;
  std::array<char, 65536> chunk{};
  int error = 0;
  for (;;) {
    const ssize_t n = read_some(source.fd, chunk.data(), chunk.size());
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0)
      break;
    ssize_t done = 0;
    while (done < n) {
      const ssize_t w = ::write(copy.fd, chunk.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR)
        continue;
      if (w <= 0) {
        error = w < 0 ? errno : EIO;
        break;
      }
      done += w;
    }
    if (error != 0)
      break;
  }
  if (error == 0 && ::fsync(copy.fd) != 0)
    error = errno;
  if (error != 0)
    ::unlink(to.c_str());
  return error;
}

}  // namespace

keepsake_result keep_beside(const std::string& path) {
  for (int n = 0; n < most_keepsakes; ++n) {
    std::string name = path;
    name += ".rejected";
    if (n > 0) {
      name += '.';
      name += std::to_string(n);
    }
    // A second name for the same file: no copy, and it either exists whole or not at all.
    if (::link(path.c_str(), name.c_str()) == 0)
      return {name, 0};
    int error = errno;
    if (error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV) {
      error = copy_into_new(path, name);
      if (error == 0)
        return {name, 0};
    }
    if (error != EEXIST)
      return {"", error};
    if (same_bytes(path, name))
      return {name, 0};
  }
  return {"", EEXIST};
}

}  // namespace veltoro
