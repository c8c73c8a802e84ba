// The browser sends no signals: nothing to watch and nothing to hold back.
#include "platform/sdl/signal_wake.h"

namespace veltoro {

bool wake_loop_on_end_signals() {
  return true;
}

SignalsHeldWhileWaiting::SignalsHeldWhileWaiting() = default;

SignalsHeldWhileWaiting::~SignalsHeldWhileWaiting() = default;

}  // namespace veltoro
