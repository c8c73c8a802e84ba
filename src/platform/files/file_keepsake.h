#pragma once
#include <cstddef>
#include <string>

#include "platform/files/file_ops.h"
#include "platform/files/file_place.h"

namespace veltoro {

// The outcome of keep_beside.
struct keepsake_result {
  std::string path;      // the keepsake's path on success (beside the file)
  int error = 0;         // else the system's error code
  bool moved = false;    // the file itself was renamed to the keepsake: nothing is at its name now
  bool partial = false;  // only the first bytes were kept (a copy, and the file was larger)
  explicit operator bool() const { return error == 0; }
};

// Keeps the bytes of the regular file at place (the one described by file) before it is
// replaced: as its name ".rejected", or ".rejected.1", ".rejected.2"... when an earlier
// keepsake of other bytes has that name, and a name made unique by the time and process after
// a thousand of them. A keepsake of the same bytes is not made twice (a candidate larger than
// 64 KiB is never read: only a second name of the file itself counts as one). The keepsake is a
// second name for the file where the file system allows it, else the file is renamed to it, and
// only where both are refused is it copied, at most copy_limit bytes of it.
keepsake_result keep_beside(const file_place& place, const file_identity& file,
                            std::size_t copy_limit);

}  // namespace veltoro
