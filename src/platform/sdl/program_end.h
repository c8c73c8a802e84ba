#pragma once

namespace veltoro {

// Ends the program at once with the exit status, its standard streams flushed. In the browser
// the page then shows that the game has ended, with a way to play again.
[[noreturn]] void end_program(int status);

}  // namespace veltoro
