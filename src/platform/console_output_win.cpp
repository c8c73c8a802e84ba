// Windows: the game is a GUI program, which Windows starts without a console, so started from
// cmd or PowerShell it would print its help into nothing. It attaches to the console of the
// program that started it and points the streams that go nowhere at it; streams already sent to
// a file or a pipe stay as they are.
#include <windows.h>

#include <cstdio>

#include "platform/console_output.h"

namespace veltoro {
namespace {

bool goes_somewhere(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void use_parent_console() {
  const bool output_set = goes_somewhere(STD_OUTPUT_HANDLE);
  const bool errors_set = goes_somewhere(STD_ERROR_HANDLE);
  if ((output_set && errors_set) || !AttachConsole(ATTACH_PARENT_PROCESS))
    return;
  if (!output_set)
    std::freopen("CONOUT$", "w", stdout);
  if (!errors_set)
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace veltoro
