#include "platform/sdl/display_loss.h"

#include <dlfcn.h>

#include <cstdlib>

namespace veltoro {

namespace {

struct x_display;  // the X library's Display, never looked into
using io_error_handler = int (*)(x_display*);
using set_io_error_handler = io_error_handler (*)(io_error_handler);

void (*lost_handler)() = nullptr;

int display_lost(x_display*) {
  if (lost_handler != nullptr)
    lost_handler();
  std::_Exit(0);  // on_lost never returns; this is only a backstop
}

}  // namespace

void on_display_lost(SDL_Window*, void (*on_lost)()) {
  // SDL loads the X library itself; look it up only if it is loaded already.
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr)
    return;
  auto set_handler = reinterpret_cast<set_io_error_handler>(::dlsym(x11, "XSetIOErrorHandler"));
  if (set_handler != nullptr) {
    lost_handler = on_lost;
    set_handler(display_lost);
  }
  ::dlclose(x11);  // the library stays loaded: SDL holds it
}

}  // namespace veltoro
