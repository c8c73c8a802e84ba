#pragma once
#include <span>
#include <string>

namespace veltoro {

// How full screen fills the screen: the largest whole scale (sharp), the largest size with the
// frame's shape kept (fit), or the whole scale unless that leaves more than a quarter of the
// screen unused (automatic).
enum class FullScreenFit { automatic, sharp, fit };

// How the window shows the game's 640x480 frames.
struct DisplayOptions {
  int scale = 1;            // each frame pixel as scale x scale window pixels (1..4)
  bool fullscreen = false;  // the whole screen, filled as `fit` says
  FullScreenFit fit = FullScreenFit::automatic;
  bool scale_by_dpi = false;  // no --scale: the platform may match the display's DPI instead
};

// Smallest and largest enlargement --scale accepts.
inline constexpr int smallest_scale = 1;
inline constexpr int largest_scale = 4;

// What the program is asked to do.
enum class CommandAction { play, show_help, show_version, refuse };

// The outcome of reading the command line.
struct CommandLine {
  CommandAction action = CommandAction::play;
  DisplayOptions display;
  std::string error;  // one line saying what was wrong, when action is refuse
};

// Reads the arguments after the program name; no arguments means play at scale 1 in a window.
CommandLine parse_command_line(std::span<const char* const> arguments);

// The one-line synopsis, ending with a newline.
std::string usage_text();

// The synopsis followed by one line per option, ending with a newline.
std::string help_text();

// The help's lines for --scale, saying which scale the window has without it (1 on Linux, the
// display's on Windows).
std::string scale_help_lines();

}  // namespace veltoro
