#include "platform/sdl/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace veltoro {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr const char* instance_name = "veltoro";
constexpr const char* class_name = "Veltoro";

// The window's X display and id; false under another driver.
bool x11_window(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

// A start-up notification message in the form the desktop reads: the value quoted where it
// holds spaces, quotes or backslashes.
std::string removal_message(const std::string& id) {
  std::string quoted;
  for (const char c : id) {
    if (c == ' ' || c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  return "remove: ID=" + quoted;
}

}  // namespace

void set_window_class(SDL_Window* window) {
  const char* chosen = std::getenv("SDL_VIDEO_X11_WMCLASS");
  if (chosen != nullptr && chosen[0] != '\0')
    return;
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow))
    return;
  XClassHint hint{const_cast<char*>(instance_name), const_cast<char*>(class_name)};
  XSetClassHint(display, xwindow, &hint);
  XFlush(display);
}

std::string take_startup_id(SDL_Window* window) {
  const char* given = std::getenv("DESKTOP_STARTUP_ID");
  if (given == nullptr || given[0] == '\0')
    return "";
  std::string id = given;
  // Programs the game might start later must not end this start-up again.
  unsetenv("DESKTOP_STARTUP_ID");
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow))
    return "";
  const Atom property = XInternAtom(display, "_NET_STARTUP_ID", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, xwindow, property, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(id.data()), static_cast<int>(id.size()));
  XFlush(display);
  return id;
}

void complete_startup(SDL_Window* window, const std::string& id) {
  if (id.empty())
    return;
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow))
    return;
  // The message goes to the root window in pieces of 20 bytes, the last one ending in a zero.
  const std::string message = removal_message(id);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  const std::size_t length = message.size() + 1;
  for (std::size_t sent = 0; sent < length; sent += 20) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xwindow;
    event.xclient.message_type = sent == 0 ? begin : more;
    event.xclient.format = 8;
    const std::size_t piece = std::min<std::size_t>(20, length - sent);
    std::memcpy(event.xclient.data.b, message.c_str() + sent, piece);
    XSendEvent(display, DefaultRootWindow(display), False, PropertyChangeMask, &event);
  }
  XFlush(display);
}

bool client_origin(SDL_Window* window, int& x, int& y) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow))
    return false;
  Window child = 0;
  return XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &x, &y,
                               &child) != 0;
}

#else

void set_window_class(SDL_Window*) {}
std::string take_startup_id(SDL_Window*) {
  return "";
}
void complete_startup(SDL_Window*, const std::string&) {}
bool client_origin(SDL_Window*, int&, int&) {
  return false;
}

#endif

}  // namespace veltoro
