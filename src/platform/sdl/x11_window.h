#pragma once
#include <SDL_video.h>

#include <string>
#include <vector>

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

// Sends parts of the window's surface to the X server without waiting for it: SDL's own upload
// waits for the server's reply at every frame, which wakes a game at rest once more each time.
class QuickUpload {
 public:
  // For window; nothing is asked of the X server before the first send.
  explicit QuickUpload(SDL_Window* window) : window_(window) {}
  // Lets go of what it made on the window's display.
  ~QuickUpload();
  QuickUpload(const QuickUpload&) = delete;
  QuickUpload& operator=(const QuickUpload&) = delete;

  // Sends the parts (window pixels, within the surface) of surface, the window's own, and has
  // them on their way; false, with nothing sent, under another video driver or for a surface
  // whose pixels the window's visual does not take as they are.
  bool send(const SDL_Surface& surface, const std::vector<SDL_Rect>& parts);

 private:
  // Learns the window's display, visual and depth and makes a graphics context, once.
  bool ready();

  SDL_Window* window_;
  bool tried_ = false;
  bool usable_ = false;
  void* display_ = nullptr;  // Display*
  unsigned long xwindow_ = 0;
  void* gc_ = nullptr;      // GC
  void* visual_ = nullptr;  // Visual*
  int depth_ = 0;
};

}  // namespace veltoro
