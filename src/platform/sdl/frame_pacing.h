#pragma once

namespace veltoro {

// Waits, after a frame went to the window, until the display can take the next one. On the
// desktop the window system's upload already waits (nothing to do here); in the browser the
// page waits for its next animation frame, which also lets the page handle its events.
void wait_for_display_frame();

}  // namespace veltoro
