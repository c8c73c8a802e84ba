// Telling the player, in words a desktop player reads, what becomes of the high scores when
// they cannot be kept where the game looks for them.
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

// What stands at the file's name now, in the box's words.
std::string left_in_box(const unsaved_report& report) {
  switch (report.left) {
    case left_on_disk::moved:
      return "The earlier file there, which the game rejected, was moved to\n" +
             full_path(report.keepsake) + ";\nnothing is left at its name.";
    case left_on_disk::unreadable:
      return "The file there could not be read; it is left as it was, with\nwhatever high "
             "scores it holds.";
    case left_on_disk::nothing:
      return "There was no earlier file there, so the high scores of this game are lost.";
    case left_on_disk::old_file:
      break;
  }
  if (!report.keepsake.empty())
    return "The earlier file there, which the game rejected, is left as it was;\nits bytes "
           "are also kept in\n" +
           full_path(report.keepsake) + ".";
  if (report.rejected)
    return "The file there, which the game rejected, is left as it was.";
  return "The old file is kept: it still holds the high scores as they were\nbefore this game.";
}

}  // namespace

std::string left_in_words(const unsaved_report& report) {
  switch (report.left) {
    case left_on_disk::moved:
      return "the rejected file was moved to " + full_path(report.keepsake);
    case left_on_disk::unreadable:
      return "the file there is left as it was";
    case left_on_disk::nothing:
      return "there was no earlier file";
    case left_on_disk::old_file:
      break;
  }
  return report.rejected ? "the rejected file is left as it was" : "the old file is kept";
}

void Tvel::report_unsaved_tables(const unsaved_report& report) {
  tables_unsaved = true;
  // Short lines: a message box does not wrap its text.
  const std::string file = full_path(table_file_name);
  std::string text =
      "The high scores could not be saved to\n" + file + ":\n" + report.reason + ".\n\n";
  text += left_in_box(report);
  platform.show_error("Veltoro: the high scores were not saved", text);
}

void Tvel::notice_link_not_followed(const std::string& owner) {
  start_notices.push_back(
      {"Veltoro: the high scores of this game are not kept",
       "The high scores are neither read from nor saved to\n" + full_path(table_file_name) +
           ":\nit is a symbolic link made by another user, " + owner +
           ",\nso the game does not follow it.\n\nRemove the link to keep the high scores "
           "there."});
}

void Tvel::notice_data_fallback(const std::string& wanted) {
  std::error_code ignored;
  const std::string here = std::filesystem::current_path(ignored).string();
  const std::string folder = wanted.empty() ? "(no home folder is known)" : wanted;
  start_notices.push_back(
      {"Veltoro: the high scores are kept in a temporary folder",
       "The folder for the high scores,\n" + folder +
           ",\ncannot be used, so this game keeps them in\n" + here +
           "\ninstead, where the next game will not look for them.\n\nMake that folder one "
           "you can write to. TMPDIR chooses where\nthe folder for such a game is made."});
}

}  // namespace veltoro
