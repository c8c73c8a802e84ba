#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/board/stone_colours.h"
#include "core/scores/tscore_row.h"
#include "core/search/strengths.h"

namespace veltoro {

// Sizes of the table file: 50 packed rows of 64 bytes, then the 13-byte trailer.
inline constexpr std::size_t packed_row_size = 64;
inline constexpr std::size_t packed_name_size = 30;
inline constexpr std::size_t table_image_size = packed_row_size * table_rows * table_count;
inline constexpr std::size_t table_trailer_size = 13;
inline constexpr std::size_t table_file_size = table_image_size + table_trailer_size;

// The unscrambled part of the table file that follows the image.
struct table_trailer {
  uint32_t check_word = 0;
  uint8_t player1_kind = 0;
  uint8_t player1_colour = 0;
  uint8_t player2_kind = 0;
  uint8_t player2_colour = 0;
  uint8_t shown_table = 0;
  uint16_t window_top = 0;   // the low 16 bits of the window's top edge
  uint16_t window_left = 0;  // the low 16 bits of the window's left edge
  bool operator==(const table_trailer&) const = default;
  // True when every setting is one the game has: kinds 0..4, colours 0..7, tables 0..4.
  bool settings_in_range() const {
    return player1_kind <= last_kind && player2_kind <= last_kind &&
           player1_colour < colour_count && player2_colour < colour_count &&
           shown_table < table_count;
  }
};

// Writes the plain image of all 50 rows: score, first name, its style, second name, its style;
// a name is cut at 30 bytes and padded with zero bytes.
void pack_tables(const score_tables& tables, std::span<uint8_t, table_image_size> image);
// Replaces all 50 rows by those of a plain image; a name ends at its first zero byte or after
// 30 bytes, and the places beyond its length are cleared.
void unpack_tables(std::span<const uint8_t, table_image_size> image, score_tables& tables);

// Writes the trailer's 13 bytes, numbers little-endian.
void encode_trailer(const table_trailer& trailer, std::span<uint8_t, table_trailer_size> bytes);
// Reads the trailer's 13 bytes.
table_trailer decode_trailer(std::span<const uint8_t, table_trailer_size> bytes);

}  // namespace veltoro
