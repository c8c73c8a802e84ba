// The browser: the page's visibilitychange and pagehide handlers set Module.veltoroSaveAsked; a
// save cannot run from the page's event itself while the game's loop is suspended, so the loop
// takes the request on its next turn.
#include <emscripten.h>

#include "platform/sdl/save_request.h"

namespace veltoro {

namespace {

EM_JS(int, take_page_save_request, (), {
  const asked = Module.veltoroSaveAsked ? 1 : 0;
  Module.veltoroSaveAsked = false;
  return asked;
});

}  // namespace

bool page_asks_for_save() {
  return take_page_save_request() != 0;
}

bool saves_as_it_goes() {
  return true;
}

}  // namespace veltoro
