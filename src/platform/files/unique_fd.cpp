#include "platform/files/unique_fd.h"

#include <cerrno>

namespace veltoro {

int unique_fd::close_now() {
  if (fd_ < 0)
    return 0;
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) == 0 || errno == EINTR)
    return 0;
  return errno;
}

}  // namespace veltoro
