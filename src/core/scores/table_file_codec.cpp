#include "core/scores/table_file_codec.h"

#include <algorithm>

#include "core/scores/scrambler.h"

namespace veltoro {

namespace {

std::span<const uint8_t, table_trailer_size> trailer_bytes(std::span<const uint8_t> file) {
  return std::span<const uint8_t, table_trailer_size>(file.data() + table_image_size,
                                                      table_trailer_size);
}

}  // namespace

decoded_table_file decode_table_file(std::span<const uint8_t> bytes) {
  decoded_table_file decoded;
  if (bytes.size() != table_file_size)
    return decoded;
  decoded.trailer = decode_trailer(trailer_bytes(bytes));
  std::array<uint8_t, table_image_size> image{};
  std::copy_n(bytes.begin(), table_image_size, image.begin());
  if (scramble(image, scramble_direction::load) != decoded.trailer.check_word) {
    decoded.check = table_check::check_word_wrong;
    return decoded;
  }
  if (!decoded.trailer.settings_in_range()) {
    decoded.check = table_check::settings_out_of_range;
    return decoded;
  }
  decoded.check = table_check::accepted;
  decoded.tables.emplace();
  unpack_tables(image, *decoded.tables);
  return decoded;
}

std::array<uint8_t, table_file_size> encode_table_file(const score_tables& tables,
                                                       const table_trailer& trailer) {
  std::array<uint8_t, table_file_size> file{};
  const std::span<uint8_t, table_image_size> image(file.data(), table_image_size);
  pack_tables(tables, image);
  table_trailer stored = trailer;
  stored.check_word = scramble(image, scramble_direction::save);
  encode_trailer(stored, std::span<uint8_t, table_trailer_size>(file.data() + table_image_size,
                                                                table_trailer_size));
  return file;
}

}  // namespace veltoro
