#include "platform/sdl/window_setup.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

#include "assets/picture_decode.h"
#include "assets/resources.h"
#include "core/bitmap32.h"
#include "platform/sdl/x11_window.h"

namespace veltoro {

namespace {

// Where the window first stands; the table file usually moves it before it is shown.
constexpr int design_left = 240;
constexpr int design_top = 225;

// The program icon from the embedded data; no icon when the data has none or is unreadable.
void set_icon(SDL_Window* window) {
  std::optional<Bitmap32> icon = decode_picture_with_alpha(find_resource("icon"));
  if (!icon)
    return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->pixels.data(), icon->width, icon->height, 32,
      icon->width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr)
    return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// The window manager's frame, asked for before the window is first shown, so that its outer size
// is known when the saved position is tested against the screen. X11 window managers that offer
// it answer by setting _NET_FRAME_EXTENTS on the window, which SDL reads as the border sizes; the
// wait is short and happens only with such a window manager.
void learn_frame_size(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  Display* display = info.info.x11.display;
  const Window root = DefaultRootWindow(display);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", True);
  if (supported == None || request == None)
    return;  // no window manager of that kind has run on this display
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* atoms = nullptr;
  bool offered = false;
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                         &left, &atoms) == Success &&
      atoms != nullptr) {
    for (unsigned long i = 0; i < count && format == 32; ++i)
      offered = offered || reinterpret_cast<Atom*>(atoms)[i] == request;
  }
  if (atoms != nullptr)
    XFree(atoms);
  if (!offered)
    return;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = info.info.x11.window;
  message.xclient.message_type = request;
  message.xclient.format = 32;
  XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &message);
  XFlush(display);
  const Uint64 give_up = SDL_GetTicks64() + 200;
  int top = 0, left_border = 0, bottom = 0, right = 0;
  while (SDL_GetTicks64() < give_up) {
    SDL_PumpEvents();  // SDL takes the borders from the property when it changes
    if (SDL_GetWindowBordersSize(window, &top, &left_border, &bottom, &right) == 0 &&
        (top | left_border | bottom | right) != 0)
      return;
    SDL_Delay(2);
  }
#else
  (void)window;
#endif
}

}  // namespace

SDL_Window* create_game_window(std::string& error) {
  SDL_Window* window = SDL_CreateWindow(window_caption, design_left, design_top, frame_width,
                                        frame_height, SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  set_icon(window);
  set_window_class(window);
  learn_frame_size(window);
  // Key releases are all the game reads; no input method should swallow them.
  SDL_StopTextInput();
  return window;
}

}  // namespace veltoro
