// Linux: renameat2 with RENAME_NOREPLACE.
#include "platform/files/rename_no_replace.h"

#include <fcntl.h>
#include <stdio.h>

namespace veltoro {

int rename_no_replace(int folder, const char* from, const char* to) {
  return ::renameat2(folder, from, folder, to, RENAME_NOREPLACE);
}

}  // namespace veltoro
