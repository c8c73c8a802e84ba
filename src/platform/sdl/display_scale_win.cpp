// Windows: the program is DPI aware (so Windows never blurs it), so without --scale the window
// takes the enlargement the display's scaling setting asks for, in whole steps: 150 % and 200 %
// are both 2, 300 % is 3.
#include <SDL.h>

#include "platform/sdl/display_scale.h"
#include "platform/sdl/frame_scaling.h"

namespace veltoro {

int default_window_scale(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  float diagonal = 0, across = 0, down = 0;
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &diagonal, &across, &down) != 0)
    return smallest_scale;
  return scale_for_dpi(across);
}

}  // namespace veltoro
