#include "platform/sdl/end_signals.h"

#include <signal.h>

namespace veltoro {

namespace {

// Written only by the signal handler; read by the message pump.
volatile sig_atomic_t received = 0;

void note_signal(int number) {
  if (received == 0)
    received = number;
}

// Signals whose default is to end the process. Faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT, SIGTRAP, SIGSYS) are left alone: after one, the game's state is not to be trusted,
// and a save from it could write garbage over good scores.
constexpr int end_signals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                               SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPWR};

}  // namespace

void catch_end_signals() {
  for (const int number : end_signals) {
    struct sigaction current {};
    if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
      continue;
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait of the message loop returns at once
    ::sigaction(number, &action, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
}

int end_signal_received() {
  return received;
}

}  // namespace veltoro
