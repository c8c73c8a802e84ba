#pragma once
#include <array>
#include <cstdint>

#include "core/scores/table_image.h"
#include "core/scores/tscore_row.h"

namespace veltoro {

// What this copy of the game last read from the table file or wrote to it: the file's bytes when
// it was a whole valid file, and the tables it started from (the defaults when it was not).
struct table_file_record {
  bool valid = false;
  std::array<uint8_t, table_file_size> bytes{};
  score_tables tables;
};

}  // namespace veltoro
