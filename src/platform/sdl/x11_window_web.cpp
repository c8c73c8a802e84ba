// The browser: no window class, start-up id or start-up notice; the canvas has no place on a
// screen of its own.
#include "platform/sdl/x11_window.h"

namespace veltoro {

void set_window_class(SDL_Window*) {}

std::string take_startup_id(SDL_Window*) {
  return {};
}

void complete_startup(SDL_Window*, const std::string&) {}

bool client_origin(SDL_Window*, int&, int&) {
  return false;
}

}  // namespace veltoro
