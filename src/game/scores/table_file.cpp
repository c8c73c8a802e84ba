#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/scores/table_file_codec.h"
#include "game/scores/table_save_steps.h"
#include "game/tvel.h"
#include "platform/files/file_ops.h"
#include "platform/files/merged_save.h"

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
  const file_place place = locate_file(table_file_name);
  read_result read;
  switch (place.kind) {
    case place_kind::usable:
      read = read_exact_file(place, file);
      break;
    case place_kind::not_a_file:
      read.outcome = read_outcome::not_a_file;
      break;
    case place_kind::not_ours:
      table_file_not_kept = true;
      break;
    case place_kind::failed:
      read = {read_outcome::failed, place.error, {}};
      break;
  }
  const ScreenSize screen = platform.screen_size();
  if (read.outcome == read_outcome::failed) {
    std::fprintf(stderr,
                 "veltoro: cannot read the high scores from %s (%s); starting with the default "
                 "tables\n",
                 table_file_name.c_str(), std::strerror(read.error));
  } else if (read.outcome == read_outcome::not_a_file) {
    // A link to /dev/null, say, is how a player switches the scores off: said once, quietly.
    table_file_not_kept = true;
    std::fprintf(
        stderr, "veltoro: %s is %s, not a table file; the scores of this run are not kept\n",
        table_file_name.c_str(), place.what.empty() ? "not a regular file" : place.what.c_str());
  }
  if (place.kind == place_kind::not_ours) {
    const std::string why = table_file_name + " is a symbolic link made by another user, " +
                            place.what + ", so the game does not follow it";
    std::fprintf(stderr, "veltoro: %s; the scores of this run are not kept\n", why.c_str());
    notice_link_not_followed(place.what);
  }
  table_file_seen.bytes = file;
  bool loaded = false;
  if (read.outcome == read_outcome::done) {
    const decoded_table_file decoded = decode_table_file(file);
    if (decoded.check_word_right()) {
      const table_trailer& trailer = decoded.trailer;
      player1_kind = trailer.player1_kind;
      player1_colour = trailer.player1_colour;
      player2_kind = trailer.player2_kind;
      player2_colour = trailer.player2_colour;
      shown_table = trailer.shown_table;
      const WindowRect window = platform.window_rect();
      platform.set_window_top(placed_edge(trailer.window_top, screen.height, window.outer_height));
      platform.set_window_left(placed_edge(trailer.window_left, screen.width, window.outer_width));
      if (decoded.tables) {
        tables = *decoded.tables;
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
  if (!tables_loaded || table_file_not_kept)
    return true;  // nothing of this run to keep here (told at start when it was not ours)
  // A link is followed only as the load followed it: one made by this user or root.
  const file_place place = locate_file(table_file_name);
  if (place.kind != place_kind::usable) {
    std::string reason;
    if (place.kind == place_kind::not_a_file)
      reason =
          std::string("it is now ") + place.what + ", not a table file, so it is left as it is";
    else if (place.kind == place_kind::not_ours)
      reason = "it is now a symbolic link made by another user, " + place.what +
               ", so the game does not follow it";
    else
      reason = (place.what.empty() ? std::string("cannot look at it") : place.what) + " (" +
               std::strerror(place.error) + ")";
    std::fprintf(stderr, "veltoro: cannot save the high scores to %s: %s\n",
                 table_file_name.c_str(), reason.c_str());
    unsaved_report report;
    report.reason = reason;
    report.left =
        place.kind == place_kind::failed ? left_on_disk::unreadable : left_on_disk::old_file;
    report.rejected = place.kind != place_kind::failed;  // what stands there is no file of ours
    report_unsaved_tables(report);
    return false;
  }
  const WindowRect window = platform.window_rect();
  const table_trailer settings{
      .player1_kind = player1_kind,
      .player1_colour = player1_colour,
      .player2_kind = player2_kind,
      .player2_colour = player2_colour,
      .shown_table = shown_table,
      .window_top = static_cast<uint16_t>(window.top),
      .window_left = static_cast<uint16_t>(window.left),
  };
  table_merge merge(table_file_seen, tables, [&](const score_tables& to_write) {
    return encode_table_file(to_write, settings);
  });
  // The folder lock is let go before anything is told: a message box left open must never
  // keep another copy from saving.
  const merged_save_result saved =
      save_merging(place, table_file_size, [&](const found_file& there) { return merge(there); });
  if (!saved.keepsake.empty()) {
    std::fprintf(stderr, "veltoro: %s is not a high-score file this game can use; %s kept in %s\n",
                 table_file_name.c_str(),
                 saved.keepsake_partial ? "only its first 3213 bytes are" : "its bytes are",
                 saved.keepsake.c_str());
  }
  if (!saved) {
    unsaved_report report;
    report.reason = std::string(saved.step) + " (" + std::strerror(saved.error) + ")";
    report.left = saved.left;
    report.rejected = saved.rejected;
    report.keepsake = saved.keepsake;
    std::fprintf(stderr, "veltoro: cannot save the high scores to %s: %s; %s\n",
                 table_file_name.c_str(), report.reason.c_str(), left_in_words(report).c_str());
    report_unsaved_tables(report);
    return false;
  }
  // The file is now what this copy wrote; a later save compares against that.
  tables = merge.tables();
  table_file_seen.valid = true;
  std::copy(saved.bytes.begin(), saved.bytes.end(), table_file_seen.bytes.begin());
  table_file_seen.tables = merge.tables();
  return true;
}

}  // namespace veltoro
