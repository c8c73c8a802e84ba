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

// The signals held back: all but the faults and abort, which belong to the thread that causes
// them.
sigset_t asynchronous_signals() {
  sigset_t set;
  sigfillset(&set);
  for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
    sigdelset(&set, fault);
  return set;
}

// Holds the signals back except while it waits for them, until an ending signal has been noted;
// then wakes the loop.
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
  static bool running = false;
  std::call_once(once, [] {
    // The watching thread starts with the signals held, so it takes them only in sigsuspend.
    const sigset_t asynchronous = asynchronous_signals();
    sigset_t previous;
    if (pthread_sigmask(SIG_BLOCK, &asynchronous, &previous) != 0)
      return;
    try {
      std::thread(watch_for_end_signals, previous).detach();
      running = true;
    } catch (const std::system_error&) {
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  });
  return running;
}

static_assert(sizeof(sigset_t) <= 128, "the kept signal mask fits its bytes");

SignalsHeldWhileWaiting::SignalsHeldWhileWaiting() {
  const sigset_t asynchronous = asynchronous_signals();
  pthread_sigmask(SIG_BLOCK, &asynchronous, reinterpret_cast<sigset_t*>(previous_.data()));
}

SignalsHeldWhileWaiting::~SignalsHeldWhileWaiting() {
  // One held back runs its handler here.
  pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(previous_.data()), nullptr);
}

}  // namespace veltoro
