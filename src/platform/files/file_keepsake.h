#pragma once
#include <string>

namespace veltoro {

// The outcome of keep_beside: the keepsake's path on success, else the system's error code.
struct keepsake_result {
  std::string path;
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Keeps the bytes of the regular file at path beside it before it is replaced: as path
// ".rejected", or ".rejected.1", ".rejected.2"... when an earlier keepsake of other bytes has
// that name. A keepsake of the same bytes is not made twice. The file itself is left as it is.
keepsake_result keep_beside(const std::string& path);

}  // namespace veltoro
