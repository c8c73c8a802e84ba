// The desktop: the window system's upload paces the frames.
#include "platform/sdl/frame_pacing.h"

namespace veltoro {

void wait_for_display_frame() {}

}  // namespace veltoro
