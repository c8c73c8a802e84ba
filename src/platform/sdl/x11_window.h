#pragma once
#include <SDL_video.h>

#include <string>

namespace veltoro {

// What only X11 tells or takes about the game window; each does nothing under another video
// driver.

// Names the window's class "veltoro" (instance) and "Veltoro" (class), which the desktop entry
// matches; the player's own SDL_VIDEO_X11_WMCLASS wins. Call before the window is shown.
void set_window_class(SDL_Window* window);

// Takes the start-up id the desktop passed in DESKTOP_STARTUP_ID (removing it from the
// environment) and puts it on the window; empty when there is none. Call before it is shown.
std::string take_startup_id(SDL_Window* window);

// Tells the desktop that the start-up with this id is over (its busy pointer goes); once the
// window is shown. Nothing for an empty id.
void complete_startup(SDL_Window* window, const std::string& id);

// The client area's top-left corner on the screen as the X server has it now, through any
// window manager's frame; false where that cannot be asked.
bool client_origin(SDL_Window* window, int& x, int& y);

// Whether a window manager is there to act on the window's full-screen request (one that says,
// as EWMH has it, that it understands _NET_WM_STATE_FULLSCREEN); always true under another video
// driver, whose desktop has its own full screen.
bool window_manager_does_full_screen(SDL_Window* window);

}  // namespace veltoro
