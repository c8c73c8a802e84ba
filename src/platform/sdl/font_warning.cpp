// Linux: fontconfig's answer, or its absence, is told by the text layer on stderr.
#include "platform/sdl/font_warning.h"

namespace veltoro {

void warn_when_text_cannot_show(SDL_Window*) {}

}  // namespace veltoro
