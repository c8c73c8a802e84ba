// The browser: the page is the display, and it never goes while the game runs.
#include "platform/sdl/display_loss.h"

namespace veltoro {

void on_display_lost(SDL_Window*, void (*)()) {}

}  // namespace veltoro
