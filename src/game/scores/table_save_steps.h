#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/scores/table_file_record.h"
#include "core/scores/table_image.h"
#include "core/scores/tscore_row.h"
#include "platform/files/file_place.h"

namespace veltoro {

// The bytes of a whole table file holding the given tables (and this copy's settings).
using table_file_encoder = std::function<std::array<uint8_t, table_file_size>(const score_tables&)>;

// How writing the table file went.
struct save_outcome {
  int error = 0;                  // nonzero: nothing was replaced (see step)
  const char* step = "";          // what failed, a short phrase for a message
  bool merged = false;            // another copy had written the file since this one read it
  bool old_file = false;          // a regular file was there (and is left as it was on a failure)
  bool rejected = false;          // that file was one the game cannot use
  std::string keepsake;           // where the bytes of such a file were kept (beside it)
  bool keepsake_partial = false;  // only its first bytes were kept
  score_tables tables;            // what was written: ours, or ours merged into the other copy's
  std::array<uint8_t, table_file_size> bytes{};  // the file as written
  explicit operator bool() const { return error == 0; }
};

// Writes the table file at place, holding the folder lock only meanwhile: reads what is there
// now, merges ours into a valid file that another copy wrote since seen, keeps the bytes of a
// file the game rejects beside it, writes the new file beside the name and renames it over the
// name only while the file there is still the one it merged with; otherwise it reads and merges
// again. A file that can be read neither now nor kept is left as it is.
save_outcome write_table_file(const file_place& place, const table_file_record& seen,
                              const score_tables& ours, const table_file_encoder& encode);

}  // namespace veltoro
