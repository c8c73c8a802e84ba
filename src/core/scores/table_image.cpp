#include "core/scores/table_image.h"

#include <algorithm>
#include <string_view>

namespace veltoro {

namespace {

constexpr std::size_t score_offset = 0;
constexpr std::size_t first_name_offset = 2;
constexpr std::size_t first_style_offset = 32;
constexpr std::size_t second_name_offset = 33;
constexpr std::size_t second_style_offset = 63;

void pack_name(const short_name& name, uint8_t* field) {
  const std::string_view text = name.view().substr(0, packed_name_size);
  std::fill_n(field, packed_name_size, uint8_t{0});
  std::copy(text.begin(), text.end(), field);
}

short_name unpack_name(const uint8_t* field) {
  const uint8_t* end = std::find(field, field + packed_name_size, uint8_t{0});
  short_name name;
  name.assign(std::string_view(reinterpret_cast<const char*>(field),
                               static_cast<std::size_t>(end - field)));
  return name;
}

}  // namespace

void pack_tables(const score_tables& tables, std::span<uint8_t, table_image_size> image) {
  uint8_t* row_bytes = image.data();
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r, row_bytes += packed_row_size) {
      const tscore_row& row = tables.at(t, r);
      row_bytes[score_offset] = static_cast<uint8_t>(row.score & 0xFF);
      row_bytes[score_offset + 1] = static_cast<uint8_t>(row.score >> 8);
      pack_name(row.names[+1], row_bytes + first_name_offset);
      row_bytes[first_style_offset] = row.styles[+1];
      pack_name(row.names[-1], row_bytes + second_name_offset);
      row_bytes[second_style_offset] = row.styles[-1];
    }
  }
}

void unpack_tables(std::span<const uint8_t, table_image_size> image, score_tables& tables) {
  const uint8_t* row_bytes = image.data();
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r, row_bytes += packed_row_size) {
      tscore_row& row = tables.at(t, r);
      row.score = static_cast<uint16_t>(row_bytes[score_offset] | row_bytes[score_offset + 1] << 8);
      row.names[+1] = unpack_name(row_bytes + first_name_offset);
      row.styles[+1] = row_bytes[first_style_offset];
      row.names[-1] = unpack_name(row_bytes + second_name_offset);
      row.styles[-1] = row_bytes[second_style_offset];
    }
  }
}

void encode_trailer(const table_trailer& trailer, std::span<uint8_t, table_trailer_size> bytes) {
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<uint8_t>(trailer.check_word >> (8 * i));
  bytes[4] = trailer.player1_kind;
  bytes[5] = trailer.player1_colour;
  bytes[6] = trailer.player2_kind;
  bytes[7] = trailer.player2_colour;
  bytes[8] = trailer.shown_table;
  bytes[9] = static_cast<uint8_t>(trailer.window_top & 0xFF);
  bytes[10] = static_cast<uint8_t>(trailer.window_top >> 8);
  bytes[11] = static_cast<uint8_t>(trailer.window_left & 0xFF);
  bytes[12] = static_cast<uint8_t>(trailer.window_left >> 8);
}

table_trailer decode_trailer(std::span<const uint8_t, table_trailer_size> bytes) {
  table_trailer trailer;
  for (int i = 0; i < 4; ++i)
    trailer.check_word |= uint32_t{bytes[i]} << (8 * i);
  trailer.player1_kind = bytes[4];
  trailer.player1_colour = bytes[5];
  trailer.player2_kind = bytes[6];
  trailer.player2_colour = bytes[7];
  trailer.shown_table = bytes[8];
  trailer.window_top = static_cast<uint16_t>(bytes[9] | bytes[10] << 8);
  trailer.window_left = static_cast<uint16_t>(bytes[11] | bytes[12] << 8);
  return trailer;
}

}  // namespace veltoro
