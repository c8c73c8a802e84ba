// The browser: no window class, start-up id or start-up notice; the canvas has no place on a
// screen of its own.
#include "platform/sdl/x11_window.h"

namespace veltoro {

void set_window_class(SDL_Window*) {}

std::string take_startup_id(SDL_Window*) {
  return {};
}

void complete_startup(SDL_Window*, const std::string&) {}

// The browser's own full screen (F11, left to it) covers the page.
bool window_manager_does_full_screen(SDL_Window*) {
  return true;
}

bool client_origin(SDL_Window*, int&, int&) {
  return false;
}

}  // namespace veltoro
