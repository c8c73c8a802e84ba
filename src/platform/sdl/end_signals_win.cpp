// Windows: a console's Ctrl+C, Ctrl+Break, closing and the session's end, when the game was
// started from a console, become the close request, as the ending signals do on Linux.
#include <SDL.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/end_signals.h"

namespace veltoro {

namespace {

// Written by the console's handler thread; read by the message pump.
std::atomic<int> received{0};
// Nonzero while a message box is up: the status + 1 to end the process with on such an event.
std::atomic<int> end_status_plus_one{0};

// Codes for the console's events, as signal numbers are on Linux (never 0).
int event_number(DWORD event) {
  return static_cast<int>(event) + 1;
}

BOOL WINAPI note_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  if (const int status = end_status_plus_one.load(); status != 0)
    std::_Exit(status - 1);  // a message box is up: nobody is left to read it
  int none = 0;
  received.compare_exchange_strong(none, event_number(event));
  // Wakes the message loop from its wait, as a signal ends the wait on Linux.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
    return TRUE;
  // Windows ends the process once this returns: wait here while the game saves and ends.
  Sleep(5000);
  return TRUE;
}

}  // namespace

void catch_end_signals() {
  // A program with a window has no console of its own; when started from one, it joins it, so
  // that console's keys reach it and its messages show there.
  if (GetConsoleWindow() == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (GetStdHandle(STD_ERROR_HANDLE) == nullptr)
      std::freopen("CONOUT$", "w", stderr);
  }
  SetConsoleCtrlHandler(note_console_event, TRUE);
}

int end_signal_received() {
  return received.load();
}

end_at_once_on_signal::end_at_once_on_signal(int status) {
  end_status_plus_one = status + 1;
}

end_at_once_on_signal::~end_at_once_on_signal() {
  end_status_plus_one = 0;
}

}  // namespace veltoro
