#pragma once
#include <array>
#include <cstddef>

namespace veltoro {

// Lets an ending signal end the message loop's wait at once. SDL's wait goes on waiting when a
// signal interrupts it, so a thread of its own waits for the signals instead and posts an event
// that ends the wait; while the loop waits, it holds the signals back (SignalsHeldWhileWaiting),
// so they reach that thread. Call on the loop's thread after the handlers are in place. True
// when that thread runs; without it the loop must not sleep for long.
bool wake_loop_on_end_signals();

// While it lives, the asynchronous signals are held back on this thread (the faults and abort
// are not); one that comes meanwhile goes to the watching thread, or waits until it is gone.
// Only around the wait: processes started by this thread would inherit the held signals.
class SignalsHeldWhileWaiting {
 public:
  SignalsHeldWhileWaiting();
  ~SignalsHeldWhileWaiting();
  SignalsHeldWhileWaiting(const SignalsHeldWhileWaiting&) = delete;
  SignalsHeldWhileWaiting& operator=(const SignalsHeldWhileWaiting&) = delete;

 private:
  // The thread's signal mask before, kept as bytes so this header holds on every platform.
  alignas(std::max_align_t) std::array<unsigned char, 128> previous_{};
};

}  // namespace veltoro
