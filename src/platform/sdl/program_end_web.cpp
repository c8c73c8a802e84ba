// The browser: SDL lets the canvas, the keys and the sound go, the page shows that the game has
// ended (its Module.onExit), and the game's loop sleeps for good. Ending the runtime instead
// (exit) would throw its ExitStatus out of the page's event that resumed the game, an error on
// the page. The table file was written to IndexedDB by the save before this.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "platform/sdl/program_end.h"

namespace veltoro {

namespace {

EM_JS(void, tell_page_ended, (int status), {
  if (Module.onExit)
    Module.onExit(status);
});

}  // namespace

void end_program(int status) {
  std::fflush(nullptr);
  SDL_Quit();
  tell_page_ended(status);
  for (;;)
    emscripten_sleep(60 * 60 * 1000);
}

}  // namespace veltoro
