// The browser: the game's loop sleeps (ASYNCIFY) until the page's next animation frame, so a
// glide composes one frame per display refresh and the page stays responsive meanwhile.
#include <emscripten.h>

#include "platform/sdl/frame_pacing.h"

namespace veltoro {

namespace {

// Resolves at the next animation frame; a hidden page gets none, so a timer stands in there.
EM_ASYNC_JS(void, next_animation_frame, (), {
  await new Promise(function(resolve) {
    if (document.hidden)
      setTimeout(resolve, 16);
    else
      requestAnimationFrame(function() { resolve(); });
  });
});

}  // namespace

void wait_for_display_frame() {
  next_animation_frame();
}

}  // namespace veltoro
