#include "platform/sdl/signal_wake.h"

#include <SDL_events.h>
#include <pthread.h>
#include <signal.h>

#include <mutex>
#include <system_error>
#include <thread>

#include "platform/sdl/end_signals.h"

namespace veltoro {

namespace {

// The signals held: all but the faults and abort, which belong to the thread that causes them.
sigset_t asynchronous_signals() {
  sigset_t set;
  sigfillset(&set);
  for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
    sigdelset(&set, fault);
  return set;
}

// Written once, before the watching thread starts; read by the pump.
bool held = false;

// Waits, with the signals open, until an ending signal has been noted, then wakes the loop.
void watch_for_end_signals(sigset_t open) {
  while (end_signal_received() == 0)
    sigsuspend(&open);
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

}  // namespace

bool wake_loop_on_end_signals() {
  static std::once_flag once;
  std::call_once(once, [] {
    const sigset_t asynchronous = asynchronous_signals();
    sigset_t previous;
    if (pthread_sigmask(SIG_BLOCK, &asynchronous, &previous) != 0)
      return;
    try {
      std::thread(watch_for_end_signals, previous).detach();
      held = true;
    } catch (const std::system_error&) {
      pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
  });
  return held;
}

void take_held_signals() {
  if (!held)
    return;
  const sigset_t asynchronous = asynchronous_signals();
  pthread_sigmask(SIG_UNBLOCK, &asynchronous, nullptr);  // pending handlers run here
  pthread_sigmask(SIG_BLOCK, &asynchronous, nullptr);
}

}  // namespace veltoro
