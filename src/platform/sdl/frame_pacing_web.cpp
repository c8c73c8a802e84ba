// The browser: the game's loop sleeps (ASYNCIFY) until the page's next animation frame, so a
// glide composes one frame per display refresh and the page stays responsive meanwhile.
#include <emscripten.h>

#include "platform/sdl/frame_pacing.h"

namespace veltoro {

namespace {

// Resolves at the next animation frame; a hidden page gets none, so a timer stands in there.
// The page's time of the first frame is kept (Module.veltoroFirstPresentMs), and a benchmark's
// veltoroOnPresent, when the page has one, hears of every frame.
EM_ASYNC_JS(void, next_animation_frame, (), {
  const now = performance.now();
  if (!Module.veltoroFirstPresentMs)
    Module.veltoroFirstPresentMs = now;
  if (typeof veltoroOnPresent == "function")
    veltoroOnPresent(now);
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
