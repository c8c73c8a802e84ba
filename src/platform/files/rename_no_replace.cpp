// Linux: renameat2 with RENAME_NOREPLACE or RENAME_EXCHANGE.
#include "platform/files/rename_no_replace.h"

#include <fcntl.h>
#include <stdio.h>

namespace veltoro {

int rename_no_replace(int folder, const char* from, const char* to) {
  return ::renameat2(folder, from, folder, to, RENAME_NOREPLACE);
}

int rename_exchange(int folder, const char* from, const char* to) {
  return ::renameat2(folder, from, folder, to, RENAME_EXCHANGE);
}

}  // namespace veltoro
