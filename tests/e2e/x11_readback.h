#pragma once
#include <SDL_video.h>

#include <cstdint>
#include <vector>

namespace veltoro {

// The top-left width x height pixels of window as the X server has them, as 0x00RRGGBB rows from
// the top, asked on SDL's own connection so that the answer comes after everything sent before;
// empty when the window is not an X11 window or the server gives no picture.
std::vector<uint32_t> pixels_on_x_server(SDL_Window* window, int width, int height);

}  // namespace veltoro
