#pragma once

namespace veltoro {

// Lets an ending signal wake the message loop's wait at once. SDL's wait goes on waiting when a
// signal interrupts it, so the asynchronous signals are held (blocked) on the calling thread and
// on every thread it starts later, except one that does nothing but wait for them: the game's
// handler notes a signal there, and that thread then posts an event that ends the loop's wait.
// Call on the message loop's thread after the handlers are in place and before SDL starts
// threads. True when that thread runs; without it the loop must not sleep for long.
bool wake_loop_on_end_signals();

// Lets the signals held on this thread (one it raised itself, or that came while it was not
// waiting) run their handlers now; for the message pump before it asks whether one came.
void take_held_signals();

}  // namespace veltoro
