// Linux: without --scale the window is 640x480 screen pixels.
#include "platform/command_line.h"

namespace veltoro {

std::string scale_help_lines() {
  return "  --scale N           show the window N times as large (N = 1 to 4; default 1),\n"
         "                      or the largest of those that fits the screen\n";
}

}  // namespace veltoro
