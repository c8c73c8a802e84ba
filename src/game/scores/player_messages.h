#pragma once
#include <string>

namespace veltoro {

// A message shown to the player in a box once the game has started.
struct start_notice {
  std::string title;
  std::string text;
};

// What the player is told when the high scores could not be saved.
struct unsaved_report {
  std::string reason;     // why, a phrase that follows the file's name
  bool old_file = false;  // a file is there, and is left as it was
  bool rejected = false;  // that file is one the game rejects
  std::string keepsake;   // where the bytes of that file were also kept, if anywhere
};

}  // namespace veltoro
