#pragma once
#include "assets/tbmp.h"
#include "core/bitmap32.h"
#include "view/canvas.h"

namespace veltoro {

// What the drawing code draws with: the back buffer, its sprite store and its text surface.
struct DrawTarget {
  Bitmap32& back_buffer;
  tbmp& sprites;
  Canvas& canvas;
};

}  // namespace veltoro
