// Linux: the X11 or Wayland desktop the environment names.
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/window_setup.h"

namespace veltoro {

namespace {

bool has_value(const char* variable) {
  return variable != nullptr && variable[0] != '\0';
}

bool init_video_driver(const char* driver) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool start_video(std::string& error) {
  SDL_SetHint(SDL_HINT_APP_NAME, application_title);
  // Wayland names the application by its desktop entry; a player's own setting wins. (X11's
  // window class is set on the window itself.)
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktop_id, 0);
  // Software frames go straight to X11 shared memory; no OpenGL is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without it X11 drops the click that focuses the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A board game has no business keeping the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A window among others, not a full-screen game: the desktop's compositor stays on.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (has_value(std::getenv("SDL_VIDEODRIVER"))) {
    // The player chose the video driver; take it as it is.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      return true;
    error = SDL_GetError();
    return false;
  }
  // Only a desktop can show the window: without one SDL would settle for an invisible
  // off-screen driver, and a game nobody can see must not start.
  const bool x11 = has_value(std::getenv("DISPLAY"));
  const bool wayland = has_value(std::getenv("WAYLAND_DISPLAY"));
  if (!x11 && !wayland) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (x11 && init_video_driver("x11"))
    return true;
  if (wayland && init_video_driver("wayland"))
    return true;
  if (x11)
    error = std::string("cannot connect to the X display ") + std::getenv("DISPLAY");
  else
    error = std::string("cannot connect to the Wayland display ") + std::getenv("WAYLAND_DISPLAY");
  return false;
}

}  // namespace veltoro
