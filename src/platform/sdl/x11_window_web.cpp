// The browser: no window class, start-up id or start-up notice; the canvas has no place on a
// screen of its own, and SDL's own upload draws it.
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

QuickUpload::~QuickUpload() = default;

bool QuickUpload::send(const SDL_Surface&, const std::vector<SDL_Rect>&) {
  return false;
}

bool QuickUpload::ready() {
  return false;
}

}  // namespace veltoro
