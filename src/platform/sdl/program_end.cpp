#include "platform/sdl/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace veltoro {

void end_program(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace veltoro
