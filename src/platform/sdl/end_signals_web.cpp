// The browser sends no signals; a closed tab or a reload gives the game no turn, so the page's
// own hide events ask for a save instead (save_request_web.cpp).
#include "platform/sdl/end_signals.h"

namespace veltoro {

void catch_end_signals() {}

int end_signal_received() {
  return 0;
}

end_at_once_on_signal::end_at_once_on_signal(int) {}

end_at_once_on_signal::~end_at_once_on_signal() = default;

}  // namespace veltoro
