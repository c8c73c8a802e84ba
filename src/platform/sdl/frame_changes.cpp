#include "platform/sdl/frame_changes.h"

#include <algorithm>
#include <cstring>

namespace veltoro {

void changed_parts(const Bitmap32& before, const Bitmap32& after, std::vector<SDL_Rect>& parts) {
  parts.clear();
  if (before.width != after.width || before.height != after.height) {
    parts.push_back({0, 0, after.width, after.height});
    return;
  }
  const int width = after.width;
  for (int band = 0; band < after.height; band += change_band_rows) {
    const int band_end = std::min(after.height, band + change_band_rows);
    int first_row = -1, last_row = -1, first_column = width, last_column = -1;
    for (int y = band; y < band_end; ++y) {
      const uint32_t* old_row = before.row(y);
      const uint32_t* new_row = after.row(y);
      if (std::memcmp(old_row, new_row, sizeof(uint32_t) * static_cast<std::size_t>(width)) == 0)
        continue;
      if (first_row < 0)
        first_row = y;
      last_row = y;
      int left = 0;
      while (old_row[left] == new_row[left])
        ++left;
      int right = width - 1;
      while (old_row[right] == new_row[right])
        --right;
      first_column = std::min(first_column, left);
      last_column = std::max(last_column, right);
    }
    if (first_row >= 0)
      parts.push_back(
          {first_column, first_row, last_column - first_column + 1, last_row - first_row + 1});
  }
}

}  // namespace veltoro
