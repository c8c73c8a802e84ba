// Windows: the desktop's own video driver, aware of each monitor's DPI so Windows never blurs
// the window by scaling it (the manifest says so too); --scale and --fullscreen enlarge it.
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/window_setup.h"

namespace veltoro {

bool start_video(std::string& error) {
  SDL_SetHint(SDL_HINT_APP_NAME, application_title);
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // Sizes stay in the screen's pixels: 640x480 is 640x480 at any DPI setting.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
  // Software frames go straight to the window; no OpenGL or Direct3D is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that focuses the window counts, as on Linux.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A board game has no business keeping the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen == nullptr || chosen[0] == '\0')
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "windows", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    return true;
  error = SDL_GetError();
  return false;
}

}  // namespace veltoro
