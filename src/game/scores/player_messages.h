#pragma once
#include <string>

#include "platform/files/merged_save.h"

namespace veltoro {

// A message shown to the player in a box once the game has started.
struct start_notice {
  std::string title;
  std::string text;
};

// What the player is told when the high scores could not be saved.
struct unsaved_report {
  std::string reason;                         // why, a phrase that follows the file's name
  left_on_disk left = left_on_disk::nothing;  // what stands at the file's name now
  bool rejected = false;                      // the file there is (or was) one the game rejects
  std::string keepsake;  // where the bytes of that file were also kept, if anywhere
};

// Where the scores of before this game are now, a short phrase for standard error.
std::string left_in_words(const unsaved_report& report);

}  // namespace veltoro
