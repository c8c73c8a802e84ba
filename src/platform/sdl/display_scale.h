#pragma once
#include <SDL_video.h>

namespace veltoro {

// The scale the still hidden window is shown at when --scale chooses none: 1 on Linux, the
// DPI of the window's display over 96 (nearest whole number) on Windows. The caller fits it to
// the usable area.
int default_window_scale(SDL_Window* window);

}  // namespace veltoro
