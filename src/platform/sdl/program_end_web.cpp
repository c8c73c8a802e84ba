// The browser: the runtime ends (the page's onExit shows the ending page; the table file was
// persisted by the save's folder lock before this).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/program_end.h"

namespace veltoro {

void end_program(int status) {
  std::fflush(nullptr);
  emscripten_force_exit(status);
  std::_Exit(status);  // not reached: the runtime is gone
}

}  // namespace veltoro
