#pragma once
// The whole table file in bytes: the scrambled image of the 50 rows, then the trailer with the
// check word and the stored settings. The load, the save and the two-copy merge all read and
// write it here.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/scores/table_image.h"
#include "core/scores/tscore_row.h"

namespace veltoro {

// How far a table file holds up, each step needing the one before.
enum class table_check : uint8_t {
  wrong_size,             // not table_file_size bytes: nothing is read from it
  check_word_wrong,       // the image does not give the stored check word: nothing is read from it
  settings_out_of_range,  // the check word is right, a stored setting is not one the game has
  accepted,               // the game takes the file as it is
};

// What a table file holds, as far as it holds up.
struct decoded_table_file {
  table_check check = table_check::wrong_size;
  table_trailer trailer;               // as stored; all zero when the size is wrong
  std::optional<score_tables> tables;  // the rows, only when the file is accepted
  // True when the check word is right, so the stored settings may be read.
  bool check_word_right() const {
    return check == table_check::settings_out_of_range || check == table_check::accepted;
  }
};

// Reads a table file: its size, its check word, its settings and, when all hold, its rows.
decoded_table_file decode_table_file(std::span<const uint8_t> bytes);

// The table file holding tables and the settings of trailer; the check word is computed here
// (trailer.check_word is not read).
std::array<uint8_t, table_file_size> encode_table_file(const score_tables& tables,
                                                       const table_trailer& trailer);

}  // namespace veltoro
