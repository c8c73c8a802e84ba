#include "core/scores/tscore_row.h"

#include <algorithm>

namespace veltoro {

void short_name::assign(std::string_view text) {
  const size_t n = std::min(text.size(), chars.size());
  std::copy_n(text.data(), n, chars.data());
  std::fill(chars.begin() + static_cast<std::ptrdiff_t>(n), chars.end(), '\0');
  length = static_cast<uint8_t>(n);
}

}  // namespace veltoro
