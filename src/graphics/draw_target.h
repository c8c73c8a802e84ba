#pragma once
#include "graphics/canvas.h"
#include "graphics/tbmp.h"
#include "platform/bitmap32.h"

namespace veltoro {

// What the drawing code draws with: the back buffer, its sprite store and its text surface.
struct DrawTarget {
  Bitmap32& back_buffer;
  tbmp& sprites;
  Canvas& canvas;
};

}  // namespace veltoro
