// Linux: the window is 640x480 screen pixels unless --scale enlarges it (desktops that scale
// their screens do it for the whole screen, the game's window included).
#include "platform/sdl/display_scale.h"

namespace veltoro {

int default_window_scale(SDL_Window*) {
  return 1;
}

}  // namespace veltoro
