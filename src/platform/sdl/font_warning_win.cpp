// Windows: without Arial and without the fonts folder that comes beside veltoro.exe, the menus
// would show no text at all; a message box over the window says why and what mends it.
#include <SDL.h>

#include <string>

#include "assets/font_lookup.h"
#include "platform/sdl/font_warning.h"

namespace veltoro {

void warn_when_text_cannot_show(SDL_Window* window) {
  if (match_font(text_family, false))
    return;
  const std::string text = std::string("Veltoro found no font for its text: Windows has no ") +
                           text_family +
                           " and the fonts folder that comes with the game is not beside "
                           "veltoro.exe. The game shows no text until one of them is there.\n\n"
                           "Put the fonts folder from the game's zip beside veltoro.exe, or "
                           "install the game again.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Veltoro: no font for the text", text.c_str(),
                           window);
}

}  // namespace veltoro
