// Windows: the session's end reaches the game's window as WM_ENDSESSION; the game saves there,
// once, before it returns, since Windows may end the process any time after.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/sdl/display_loss.h"

namespace veltoro {

namespace {

// The window procedure SDL gave the window, and the game's handler; set once for the one window.
WNDPROC sdl_procedure = nullptr;
void (*lost_handler)() = nullptr;

LRESULT CALLBACK session_watch(HWND window, UINT message, WPARAM w, LPARAM l) {
  // WM_QUERYENDSESSION only asks: the session may still go on (another program can refuse).
  if (message == WM_ENDSESSION && w != FALSE && lost_handler != nullptr)
    lost_handler();  // saves and ends the process
  return CallWindowProcW(sdl_procedure, window, message, w, l);
}

}  // namespace

void on_display_lost(SDL_Window* window, void (*on_lost)()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_WINDOWS || sdl_procedure != nullptr)
    return;
  lost_handler = on_lost;
  sdl_procedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      info.info.win.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&session_watch)));
}

}  // namespace veltoro
