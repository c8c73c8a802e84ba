#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/scores/scrambler.h"
#include "core/scores/table_image.h"
#include "game/scores/table_save_steps.h"
#include "game/tvel.h"
#include "platform/files/file_leftovers.h"
#include "platform/files/file_links.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_lock.h"

namespace veltoro {

namespace {

// The window edge stored in the file, or the centred one when the window would not lie wholly
// on the screen along that axis.
int placed_edge(int stored, int screen_extent, int window_extent) {
  if (stored < 0 || screen_extent < stored + window_extent)
    return (screen_extent - window_extent) / 2;
  return stored;
}

}  // namespace

void Tvel::load_tables() {
  std::array<uint8_t, table_file_size> file{};
  const read_result read = read_exact_file(table_file_name, file);
  const ScreenSize screen = platform.screen_size();
  table_file_unreadable = read.outcome == read_outcome::failed;
  if (table_file_unreadable) {
    std::fprintf(stderr,
                 "veltoro: cannot read the high scores from %s (%s); starting with the default "
                 "tables\n",
                 table_file_name.c_str(), std::strerror(read.error));
  }
  table_file_seen.bytes = file;  // as on disk; the image is unscrambled in place below
  bool loaded = false;
  if (read.outcome == read_outcome::done) {
    const std::span<uint8_t, table_image_size> image(file.data(), table_image_size);
    const table_trailer trailer = decode_trailer(std::span<const uint8_t, table_trailer_size>(
        file.data() + table_image_size, table_trailer_size));
    if (scramble(image, scramble_direction::load) == trailer.check_word) {
      player1_kind = trailer.player1_kind;
      player1_colour = trailer.player1_colour;
      player2_kind = trailer.player2_kind;
      player2_colour = trailer.player2_colour;
      shown_table = trailer.shown_table;
      const WindowRect window = platform.window_rect();
      platform.set_window_top(placed_edge(trailer.window_top, screen.height, window.outer_height));
      platform.set_window_left(placed_edge(trailer.window_left, screen.width, window.outer_width));
      if (trailer.settings_in_range()) {
        unpack_tables(image, tables);
        loaded = true;
      }
    }
  }
  tables_loaded = true;
  table_file_seen.valid = loaded;
  if (loaded) {
    table_file_seen.tables = tables;
    return;
  }
  ttabulka::fill_defaults(tables, random);
  table_file_seen.tables = tables;
  player1_kind = 0;
  player1_colour = 1;
  player2_kind = 2;
  player2_colour = 6;
  const WindowRect window = platform.window_rect();
  platform.set_window_top((screen.height - window.outer_height) / 2);
  platform.set_window_left((screen.width - window.outer_width) / 2);
  if (shown_table >= 5)
    shown_table = 0;
}

bool Tvel::save_tables() {
  if (!tables_loaded)
    return true;  // nothing of this run to keep
  if (table_file_unreadable) {
    std::fprintf(stderr,
                 "veltoro: %s could not be read at start, so it is left as it was; the high "
                 "scores of this run are not saved\n",
                 table_file_name.c_str());
    report_unsaved_tables("it could not be read when the game started, so it is left as it was",
                          true, "");
    return false;
  }
  // A link is followed: its target is replaced, in the target's own folder, and the link stays.
  const std::string target = link_target(table_file_name);
  if (target.empty()) {
    const int error = errno;
    std::fprintf(stderr,
                 "veltoro: cannot save the high scores to %s: cannot follow the link (%s)\n",
                 table_file_name.c_str(), std::strerror(error));
    report_unsaved_tables(std::string("cannot follow the link (") + std::strerror(error) + ")",
                          false, "");
    return false;
  }
  const folder_lock lock(target);
  remove_leftover_temporaries(target, std::time(nullptr));
  const save_preparation plan = prepare_save(target, table_file_seen, tables);
  if (!plan.keepsake.empty()) {
    std::fprintf(stderr,
                 "veltoro: %s is not a high-score file this game can use; its bytes are kept in "
                 "%s\n",
                 table_file_name.c_str(), plan.keepsake.c_str());
  }
  if (plan.error != 0) {
    std::fprintf(stderr, "veltoro: cannot save the high scores to %s: %s (%s)\n",
                 table_file_name.c_str(), plan.step, std::strerror(plan.error));
    report_unsaved_tables(std::string(plan.step) + " (" + std::strerror(plan.error) + ")",
                          plan.old_file, plan.keepsake);
    return false;
  }

  std::array<uint8_t, table_file_size> file{};
  const std::span<uint8_t, table_image_size> image(file.data(), table_image_size);
  pack_tables(plan.tables, image);
  const WindowRect window = platform.window_rect();
  const table_trailer trailer{
      .check_word = scramble(image, scramble_direction::save),
      .player1_kind = player1_kind,
      .player1_colour = player1_colour,
      .player2_kind = player2_kind,
      .player2_colour = player2_colour,
      .shown_table = shown_table,
      .window_top = static_cast<uint16_t>(window.top),
      .window_left = static_cast<uint16_t>(window.left),
  };
  encode_trailer(trailer, std::span<uint8_t, table_trailer_size>(file.data() + table_image_size,
                                                                 table_trailer_size));
  if (const write_result written = replace_file(target, file); !written) {
    std::fprintf(stderr, "veltoro: cannot save the high scores to %s: %s (%s); %s\n",
                 table_file_name.c_str(), written.step, std::strerror(written.error),
                 plan.old_file ? "the old file is kept" : "there was no earlier file");
    report_unsaved_tables(std::string(written.step) + " (" + std::strerror(written.error) + ")",
                          plan.old_file, plan.keepsake);
    return false;
  }
  // The file is now what this copy wrote; a later save compares against that.
  tables = plan.tables;
  table_file_seen.valid = true;
  table_file_seen.bytes = file;
  table_file_seen.tables = plan.tables;
  return true;
}

}  // namespace veltoro
