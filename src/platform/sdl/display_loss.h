#pragma once

struct SDL_Window;

namespace veltoro {

// When the game's window goes with its session, calls on_lost, which must not return. On Linux:
// the connection to the X display breaks (the X server ends, the session logs out), instead of
// the X library's default of a message and exit status 1; nothing when the X library is not in
// use (another video driver). On Windows: the session ends (log-off, shut-down).
void on_display_lost(SDL_Window* window, void (*on_lost)());

}  // namespace veltoro
