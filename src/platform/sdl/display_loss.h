#pragma once

namespace veltoro {

// When the connection to the X display breaks (the X server ends, the session logs out), calls
// on_lost, which must not return, instead of the X library's default of a message and exit
// status 1. Does nothing when the X library is not in use (another video driver).
void on_x11_display_lost(void (*on_lost)());

}  // namespace veltoro
