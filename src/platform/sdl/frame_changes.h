#pragma once
#include <SDL_rect.h>

#include <vector>

#include "core/bitmap32.h"

namespace veltoro {

// Rows per band of changed_parts.
inline constexpr int change_band_rows = 16;

// Where after differs from before, the picture it replaces, as rectangles in frame pixels
// (written to parts): for each band of change_band_rows rows, the rows and columns from the first
// to the last pixel that differ. Nothing when the two are equal; the whole of after when their
// sizes differ. Allocates nothing once parts has room for a rectangle per band.
void changed_parts(const Bitmap32& before, const Bitmap32& after, std::vector<SDL_Rect>& parts);

}  // namespace veltoro
