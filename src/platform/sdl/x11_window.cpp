#include "platform/sdl/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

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

namespace {

// Set while a property is read from a window that may be gone: its error is noted, not fatal.
bool property_read_failed = false;
int note_property_error(Display*, XErrorEvent*) {
  property_read_failed = true;
  return 0;
}

// The property's values of 32-bit format (windows, atoms) on xwindow; empty when it has none or
// the window is gone.
std::vector<unsigned long> long_property(Display* display, Window xwindow, const char* name,
                                         Atom type) {
  XSync(display, False);
  property_read_failed = false;
  const auto previous = XSetErrorHandler(note_property_error);
  Atom actual_type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status =
      XGetWindowProperty(display, xwindow, XInternAtom(display, name, False), 0, 4096, False, type,
                         &actual_type, &format, &count, &after, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  std::vector<unsigned long> values;
  if (status == Success && !property_read_failed && data != nullptr && format == 32 &&
      actual_type == type) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr)
    XFree(data);
  return values;
}

}  // namespace

bool window_manager_does_full_screen(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow))
    return true;
  const Window root = DefaultRootWindow(display);
  // A running window manager: the root names its check window, which names itself.
  const auto check = long_property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (check.size() != 1 ||
      long_property(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check)
    return false;
  const auto supported = long_property(display, root, "_NET_SUPPORTED", XA_ATOM);
  const Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  return std::find(supported.begin(), supported.end(), full_screen) != supported.end();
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
bool window_manager_does_full_screen(SDL_Window*) {
  return true;
}

#endif

}  // namespace veltoro
