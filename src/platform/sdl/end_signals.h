#pragma once

namespace veltoro {

// Makes every signal that asks the process to end and can be caught a close request, so the
// game saves before it goes: hang-up, interrupt, quit, terminate, the two user signals, the
// three timer alarms, the CPU and file-size limits and power failure. The handler only notes the
// signal; the message pump turns it into the close request. A signal ignored when the game starts
// (nohup) stays ignored; one blocked by the parent is unblocked, so a logout always reaches the
// game. SIGPIPE is ignored: the game writes to no pipe but its standard error, and a reader of
// its messages going away is no reason to end it.
void catch_end_signals();

// The first such signal that has come, or 0.
int end_signal_received();

// While a message box waits for the player, a signal that asks the process to end ends it at
// once, with the given status: nothing of the game runs while the box is up, and the desktop
// going away must not wait for a player who is no longer there.
class end_at_once_on_signal {
 public:
  // Ends the process with status on any such signal from now on.
  explicit end_at_once_on_signal(int status);
  // Signals are noted again, as before.
  ~end_at_once_on_signal();
  end_at_once_on_signal(const end_at_once_on_signal&) = delete;
  end_at_once_on_signal& operator=(const end_at_once_on_signal&) = delete;
};

}  // namespace veltoro
