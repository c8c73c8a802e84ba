// The browser: SDL's Emscripten video driver on the page's canvas, which the page scales.
#include <SDL.h>

#include "platform/sdl/window_setup.h"

namespace veltoro {

bool start_video(std::string& error) {
  SDL_SetHint(SDL_HINT_APP_NAME, application_title);
  // Software frames go to the canvas's 2D context; no WebGL is made.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Keys are read on the canvas alone, so the page's own keys stay the browser's.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    return true;
  error = SDL_GetError();
  return false;
}

}  // namespace veltoro
