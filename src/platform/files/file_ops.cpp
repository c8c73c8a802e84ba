#include "platform/files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace veltoro {

namespace {

// Closes a descriptor when it goes out of scope, unless released first.
class descriptor {
 public:
  explicit descriptor(int fd) : fd_(fd) {}
  ~descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and returns the system's error code of the close, or 0.
  int close_now() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Reads exactly bytes.size() bytes; false with errno set on failure, errno 0 on an early end.
bool read_all(int fd, std::span<uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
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
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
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

std::string directory_of(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Creates a new file next to path, exclusively and without following a link; -1 on failure.
int create_temporary(const std::string& path, mode_t mode, std::string& name) {
  const std::filesystem::path target(path);
  std::string hidden = ".";
  hidden += target.filename().string();
  const std::string stem = (target.parent_path() / hidden).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem;
    name += '.';
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    name += ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

write_result failure(const char* step) {
  return {errno != 0 ? errno : EIO, step};
}

}  // namespace

read_result read_exact_file(const std::string& path, std::span<uint8_t> bytes) {
  descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return {read_outcome::missing, 0};
    return {read_outcome::failed, errno};
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0)
    return {read_outcome::failed, errno};
  if (!S_ISREG(info.st_mode))
    return {read_outcome::missing, 0};
  if (info.st_size != static_cast<off_t>(bytes.size()))
    return {read_outcome::wrong_size, 0};
  if (!read_all(file.get(), bytes)) {
    // A file that shrank under us has the wrong size after all.
    if (errno == 0)
      return {read_outcome::wrong_size, 0};
    return {read_outcome::failed, errno};
  }
  if (const int error = file.close_now(); error != 0)
    return {read_outcome::failed, error};
  return {read_outcome::done, 0};
}

bool regular_file_at(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

write_result replace_file(const std::string& path, std::span<const uint8_t> bytes) {
  // The new file keeps the permissions of the old one; a file we may not write stays as it is.
  // A first file gets the usual 0666 less the umask, which the system applies at its creation.
  mode_t mode = 0666;
  bool keep_mode = false;
  struct stat old_info {};
  if (::stat(path.c_str(), &old_info) == 0) {
    if (S_ISREG(old_info.st_mode)) {
      mode = old_info.st_mode & 0777;
      keep_mode = true;
      if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return failure("the file is write-protected");
    }
  }
  std::string temporary;
  descriptor file(create_temporary(path, mode, temporary));
  if (file.get() < 0)
    return failure("cannot create a new file beside it");
  write_result result;
  if (!write_all(file.get(), bytes)) {
    result = failure("cannot write");
  } else if (keep_mode && ::fchmod(file.get(), mode) != 0) {
    result = failure("cannot set its permissions");
  } else if (::fsync(file.get()) != 0) {
    result = failure("cannot flush it to disk");
  } else if (const int error = file.close_now(); error != 0) {
    result = {error, "cannot close"};
  } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
    result = failure("cannot put the new file in place");
  }
  if (!result) {
    ::unlink(temporary.c_str());
    return result;
  }
  // Make the rename itself durable; the new file is in place whatever this gives.
  descriptor directory(::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0)
    ::fsync(directory.get());
  return result;
}

}  // namespace veltoro
