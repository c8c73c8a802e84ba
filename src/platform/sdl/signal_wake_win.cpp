// Windows: the console's events already end the message loop's wait (their handler thread posts
// an event, see end_signals_win.cpp), so there is nothing to watch and nothing to hold back.
#include "platform/sdl/signal_wake.h"

namespace veltoro {

bool wake_loop_on_end_signals() {
  return true;
}

SignalsHeldWhileWaiting::SignalsHeldWhileWaiting() = default;

SignalsHeldWhileWaiting::~SignalsHeldWhileWaiting() = default;

}  // namespace veltoro
