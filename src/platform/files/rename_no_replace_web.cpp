// The browser: Emscripten's libc has no renameat2; the callers take their other way.
#include <cerrno>

#include "platform/files/rename_no_replace.h"

namespace veltoro {

int rename_no_replace(int, const char*, const char*) {
  errno = ENOSYS;
  return -1;
}

int rename_exchange(int, const char*, const char*) {
  errno = ENOSYS;
  return -1;
}

}  // namespace veltoro
