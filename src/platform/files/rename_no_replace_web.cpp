// The browser: Emscripten's libc has no renameat2; the caller copies instead.
#include <cerrno>

#include "platform/files/rename_no_replace.h"

namespace veltoro {

int rename_no_replace(int, const char*, const char*) {
  errno = ENOSYS;
  return -1;
}

}  // namespace veltoro
