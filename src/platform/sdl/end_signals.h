#pragma once

namespace veltoro {

// Makes every signal that asks the process to end and can be caught a close request, so the
// game saves before it goes: hang-up, interrupt, quit, terminate, the two user signals, the
// three timer alarms, the CPU and file-size limits and power failure. The handler only notes the
// signal; the message pump turns it into the close request. A signal ignored when the game starts
// (nohup) stays ignored. SIGPIPE is ignored: the game writes to no pipe but its standard error,
// and a reader of its messages going away is no reason to end it.
void catch_end_signals();

// The first such signal that has come, or 0.
int end_signal_received();

}  // namespace veltoro
