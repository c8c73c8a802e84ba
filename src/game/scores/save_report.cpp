// Telling the player, in words a desktop player reads, that the high scores were not saved.
#include <filesystem>
#include <string>

#include "game/tvel.h"

namespace veltoro {

namespace {

std::string full_path(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return absolute.empty() ? path : absolute.string();
}

}  // namespace

void Tvel::report_unsaved_tables(const std::string& reason, bool old_file_kept,
                                 const std::string& keepsake) {
  // Short lines: a message box does not wrap its text.
  const std::string file = full_path(table_file_name);
  std::string text = "The high scores could not be saved to\n" + file + ":\n" + reason + ".\n\n";
  if (!keepsake.empty()) {
    text +=
        "The earlier file there, which the game could not use, is left as it was;\nits bytes "
        "are also kept in\n" +
        full_path(keepsake) + ".";
  } else if (old_file_kept) {
    text += "The old file is kept: it still holds the high scores as they were\nbefore this game.";
  } else {
    text += "There was no earlier file there, so the high scores of this game are lost.";
  }
  platform.show_error("Veltoro: the high scores were not saved", text);
}

}  // namespace veltoro
