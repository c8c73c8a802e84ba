#pragma once

namespace veltoro {

// Makes stdout and stderr reach the console the program was started from, for the help, the
// version and the refusal of a bad command line. Nothing to do on Linux; a Windows program
// without a console of its own attaches to its parent's (where they are not already redirected).
void use_parent_console();

}  // namespace veltoro
