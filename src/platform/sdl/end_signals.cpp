#include "platform/sdl/end_signals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <mutex>

namespace veltoro {

namespace {

// Written only by the signal handler; read by the message pump.
volatile sig_atomic_t received = 0;
// Nonzero while a message box is up: the status + 1 to end the process with on a signal.
volatile sig_atomic_t end_status_plus_one = 0;

// The game's own process id while a message box is up, for the box's child process.
volatile pid_t box_parent = 0;

// In a process forked while a message box is up (the window library shows its boxes from a
// child process): it goes when the game goes, so no box outlives a game ended by a signal.
void end_with_the_game() {
  if (end_status_plus_one == 0)
    return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != box_parent)
    ::_exit(1);  // the game ended before the line above
}

void note_signal(int number) {
  if (end_status_plus_one != 0)
    ::_exit(end_status_plus_one - 1);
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
  sigset_t caught;
  sigemptyset(&caught);
  for (const int number : end_signals) {
    struct sigaction current {};
    if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
      continue;
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on where they can (the file calls retry the rest); the
    // message loop's wait is ended by the watching thread (signal_wake.h).
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
    sigaddset(&caught, number);
  }
  ::sigprocmask(SIG_UNBLOCK, &caught, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

int end_signal_received() {
  return received;
}

end_at_once_on_signal::end_at_once_on_signal(int status) {
  static std::once_flag registered;
  std::call_once(registered, [] { ::pthread_atfork(nullptr, nullptr, end_with_the_game); });
  box_parent = ::getpid();
  end_status_plus_one = status + 1;
}

end_at_once_on_signal::~end_at_once_on_signal() {
  end_status_plus_one = 0;
  box_parent = 0;
}

}  // namespace veltoro
