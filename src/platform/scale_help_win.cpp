// Windows: without --scale the window takes the display's scaling in whole steps.
#include "platform/command_line.h"

namespace veltoro {

std::string scale_help_lines() {
  return "  --scale N           show the window N times as large (N = 1 to 4; default: the\n"
         "                      display's scaling, 150 % and 200 % giving 2), or the largest\n"
         "                      of those that fits the screen\n";
}

}  // namespace veltoro
