#pragma once
#include <SDL_video.h>

namespace veltoro {

// Tells the player, over the window just shown, when no font for the game's text can be found:
// on Windows in a message box (a program started from the desktop has no stderr anybody reads);
// on Linux the text layer's line on stderr says it, and fontconfig nearly always finds a face.
void warn_when_text_cannot_show(SDL_Window* window);

}  // namespace veltoro
