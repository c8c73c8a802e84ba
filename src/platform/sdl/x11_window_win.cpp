// Windows: no window class, start-up id or start-up notice to set (the shortcut and the task
// bar take the program's own icon and name); the client area's corner is Windows' own answer.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/sdl/x11_window.h"

namespace veltoro {

void set_window_class(SDL_Window*) {}

std::string take_startup_id(SDL_Window*) {
  return {};
}

void complete_startup(SDL_Window*, const std::string&) {}

bool window_manager_does_full_screen(SDL_Window*) {
  return true;
}

bool client_origin(SDL_Window* window, int& x, int& y) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS)
    return false;
  POINT corner{0, 0};
  if (!ClientToScreen(info.info.win.window, &corner))
    return false;
  x = corner.x;
  y = corner.y;
  return true;
}

}  // namespace veltoro
