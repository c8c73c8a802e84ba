// Linux: stdout and stderr are the terminal's, or wherever the caller sent them.
#include "platform/console_output.h"

namespace veltoro {

void use_parent_console() {}

}  // namespace veltoro
