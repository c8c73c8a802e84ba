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

// What stands at the table file's name, read when it is a regular file.
read_result read_table_file(const file_place& place, std::span<uint8_t> file) {
  switch (place.kind) {
    case place_kind::usable:
      return read_exact_file(place, file);
    case place_kind::not_a_file:
      return {read_outcome::not_a_file, 0, {}};
    case place_kind::not_ours:
      return {read_outcome::missing, 0, {}};
    case place_kind::failed:
      break;
  }
  return {read_outcome::failed, place.error, {}};
}

// Takes the settings and the window position of a file whose check word is right, and its
// tables when every setting is in range; false when the tables are not taken.
bool apply_table_file(Tvel& game, std::span<const uint8_t> file) {
  const decoded_table_file decoded = decode_table_file(file);
  if (!decoded.check_word_right())
    return false;
  const table_trailer& trailer = decoded.trailer;
  game.player1_kind = trailer.player1_kind;
  game.player1_colour = trailer.player1_colour;
  game.player2_kind = trailer.player2_kind;
  game.player2_colour = trailer.player2_colour;
  game.shown_table = trailer.shown_table;
  const ScreenSize screen = game.platform.screen_size();
  const WindowRect window = game.platform.window_rect();
  game.platform.set_window_top(placed_edge(trailer.window_top, screen.height, window.outer_height));
  game.platform.set_window_left(placed_edge(trailer.window_left, screen.width, window.outer_width));
  if (!decoded.tables)
    return false;
  game.tables = *decoded.tables;
  return true;
}

// The fall-back: default tables and settings, the window centred, a valid shown table.
void fall_back(Tvel& game) {
  ttabulka::fill_defaults(game.tables, game.random);
  game.player1_kind = 0;
  game.player1_colour = 1;
  game.player2_kind = 2;
  game.player2_colour = 6;
  const ScreenSize screen = game.platform.screen_size();
  const WindowRect window = game.platform.window_rect();
  game.platform.set_window_top((screen.height - window.outer_height) / 2);
  game.platform.set_window_left((screen.width - window.outer_width) / 2);
  if (game.shown_table >= 5)
    game.shown_table = 0;
}

}  // namespace

void Tvel::load_tables() {
  std::array<uint8_t, table_file_size> file{};
  const file_place place = locate_file(table_file_name);
  const read_result read = read_table_file(place, file);
  // Not ours, or no table file (a link to /dev/null, say, is how a player switches the scores
  // off): this run's scores are not kept there.
  table_file_not_kept =
      place.kind == place_kind::not_ours || read.outcome == read_outcome::not_a_file;
  if (const std::string line = unread_table_file_line(table_file_name, place, read); !line.empty())
    std::fputs(line.c_str(), stderr);
  if (place.kind == place_kind::not_ours)
    notice_link_not_followed(place.what);
  table_file_seen.bytes = file;
  const bool loaded = read.outcome == read_outcome::done && apply_table_file(*this, file);
  if (!loaded)
    fall_back(*this);
  tables_loaded = true;
  table_file_seen.valid = loaded;
  table_file_seen.tables = tables;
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
