#include "platform/files/file_keepsake.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/files/eintr_retry.h"
#include "platform/files/file_names.h"
#include "platform/files/rename_no_replace.h"
#include "platform/files/unique_fd.h"

namespace veltoro {

namespace {

constexpr int unique_keepsakes = 100;
// The largest candidate whose bytes are compared: one read, far more than any table file.
constexpr uint64_t largest_compared = 65536;

// Reads up to size bytes; the count read, or -1.
ssize_t read_some(int fd, char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = retry_on_eintr([&] { return ::read(fd, into + done, size - done); });
    if (n < 0)
      return -1;
    if (n == 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

unique_fd open_regular(int folder, const std::string& name) {
  return unique_fd(retry_on_eintr([&] {
    return ::openat(folder, name.c_str(),
                    O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  }));
}

// True when the keepsake candidate holds the same bytes as the file (or is the file). Files
// larger than largest_compared are told apart by their identity alone, never read.
bool same_bytes(const file_place& place, const file_identity& file, const std::string& candidate) {
  struct stat info {};
  if (retry_on_eintr([&] {
        return ::fstatat(place.folder.get(), candidate.c_str(), &info, AT_SYMLINK_NOFOLLOW);
      }) != 0 ||
      !S_ISREG(info.st_mode))
    return false;
  if (info.st_dev == file.device && static_cast<uint64_t>(info.st_ino) == file.file_number)
    return true;
  if (info.st_size != file.size || static_cast<uint64_t>(info.st_size) > largest_compared)
    return false;
  const unique_fd a = open_regular(place.folder.get(), place.name);
  const unique_fd b = open_regular(place.folder.get(), candidate);
  if (!a || !b)
    return false;
  std::array<char, 65536> chunk_a{}, chunk_b{};
  for (;;) {
    const ssize_t n_a = read_some(a.get(), chunk_a.data(), chunk_a.size());
    const ssize_t n_b = read_some(b.get(), chunk_b.data(), chunk_b.size());
    if (n_a < 0 || n_a != n_b)
      return false;
    if (n_a == 0)
      return true;
    if (!std::equal(chunk_a.begin(), chunk_a.begin() + n_a, chunk_b.begin()))
      return false;
  }
}

// Copies at most limit bytes of the file into a new file named to; on failure nothing is left
// under that name. 0 or the system's error code; partial tells whether bytes were left out.
int copy_into_new(const file_place& place, const std::string& to, std::size_t limit,
                  bool& partial) {
  const unique_fd source = open_regular(place.folder.get(), place.name);
  if (!source)
    return errno;
  unique_fd copy(retry_on_eintr([&] {
    return ::openat(place.folder.get(), to.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  }));
  if (!copy)
    return errno;
  std::array<char, 65536> chunk{};
  std::size_t copied = 0;
  int error = 0;
  while (error == 0 && copied < limit) {
    const ssize_t n = read_some(source.get(), chunk.data(), std::min(chunk.size(), limit - copied));
    if (n <= 0) {
      error = n < 0 ? errno : 0;
      break;
    }
    for (ssize_t done = 0; done < n && error == 0;) {
      const ssize_t w = retry_on_eintr([&] {
        return ::write(copy.get(), chunk.data() + done, static_cast<std::size_t>(n - done));
      });
      if (w <= 0)
        error = w < 0 ? errno : EIO;
      else
        done += w;
    }
    copied += static_cast<std::size_t>(n);
  }
  char probe = 0;
  partial = error == 0 && copied == limit && read_some(source.get(), &probe, 1) == 1;
  if (error == 0 && retry_on_eintr([&] { return ::fsync(copy.get()); }) != 0)
    error = errno;
  if (error == 0)
    error = copy.close_now();
  if (error != 0)
    retry_on_eintr([&] { return ::unlinkat(place.folder.get(), to.c_str(), 0); });
  return error;
}

std::string beside(const file_place& place, const std::string& name) {
  const std::size_t slash = place.path.find_last_of('/');
  return slash == std::string::npos ? name : place.path.substr(0, slash + 1) + name;
}

}  // namespace

keepsake_result keep_beside(const file_place& place, const file_identity& file,
                            std::size_t copy_limit) {
  const std::time_t now = std::time(nullptr);
  const int folder = place.folder.get();
  for (int n = 0; n < numbered_keepsakes + unique_keepsakes; ++n) {
    const std::string name =
        keepsake_name<char>(place.name, n, now, static_cast<uint64_t>(::getpid()));
    keepsake_result kept{beside(place, name)};
    // A second name for the same file: no copy, and it either exists whole or not at all.
    int error = 0;
    if (retry_on_eintr(
            [&] { return ::linkat(folder, place.name.c_str(), folder, name.c_str(), 0); }) != 0)
      error = errno;
    if (no_hard_links(error)) {
      // The file goes to the keepsake's name itself, never over another file.
      if (retry_on_eintr(
              [&] { return rename_no_replace(folder, place.name.c_str(), name.c_str()); }) == 0) {
        kept.moved = true;
        return kept;
      }
      error = errno;
      if (error == EINVAL || error == ENOSYS)
        error = copy_into_new(place, name, copy_limit, kept.partial);
    }
    if (error == 0)
      return kept;
    if (error != EEXIST)
      return {"", error};
    if (same_bytes(place, file, name))
      return kept;
  }
  return {"", EEXIST};
}

}  // namespace veltoro
