// The desktop: the close request is reliable, and saves.
#include "platform/sdl/save_request.h"

namespace veltoro {

bool page_asks_for_save() {
  return false;
}

bool saves_as_it_goes() {
  return false;
}

}  // namespace veltoro
