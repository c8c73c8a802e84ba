#pragma once
// Table files from fuzz input. Raw bytes almost never carry the right 32-bit check word, so a
// flag asks for files that pass the check: the check word is computed and stored over the given
// one, and (for a second flag) the settings are brought into range, so that the rows and the
// settings behind the check are reached.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/scores/scrambler.h"
#include "core/scores/table_image.h"

namespace veltoro {

// What a flag byte asks of a table file made from fuzz input.
inline constexpr uint8_t fix_check_word = 1;
inline constexpr uint8_t settings_into_range = 2;

// Stores the check word of file's image in its trailer.
inline void store_check_word(std::span<uint8_t, table_file_size> file) {
  std::array<uint8_t, table_image_size> image{};
  std::copy_n(file.begin(), table_image_size, image.begin());
  const uint32_t check = scramble(image, scramble_direction::load);
  for (int i = 0; i < 4; ++i)
    file[table_image_size + i] = static_cast<uint8_t>(check >> (8 * i));
}

// A whole table file from bytes (zero-padded or cut to table_file_size), made to pass the check
// as flags ask.
inline std::array<uint8_t, table_file_size> table_file_from(std::span<const uint8_t> bytes,
                                                            uint8_t flags) {
  std::array<uint8_t, table_file_size> file{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), file.size()), file.begin());
  if (flags & settings_into_range) {
    constexpr std::size_t settings = table_image_size + 4;
    file[settings + 0] %= 5;  // player 1's kind
    file[settings + 1] %= 8;  // player 1's colour
    file[settings + 2] %= 5;  // player 2's kind
    file[settings + 3] %= 8;  // player 2's colour
    file[settings + 4] %= 5;  // the table shown
  }
  if (flags & fix_check_word)
    store_check_word(file);
  return file;
}

}  // namespace veltoro
