#pragma once
#include <string>

#include "core/scores/table_file_record.h"
#include "core/scores/tscore_row.h"

namespace veltoro {

// What a save found where the table file goes, and the tables to write there.
struct save_preparation {
  score_tables tables;    // ours, or ours merged into what another copy wrote meanwhile
  bool merged = false;    // another copy had written the file since this one read it
  bool old_file = false;  // a regular file is there now (kept as it is when the save fails)
  std::string keepsake;   // where the bytes of a file the game rejects were kept (a full path)
  int error = 0;          // nonzero: the file there must not be replaced (see step)
  const char* step = "";  // what failed, a short phrase for a message
};

// Looks at the table file at target (no link) before a save: merges ours with another copy's
// valid file written since seen, keeps a rejected file's bytes beside it, and refuses when the
// file there can be neither read nor kept.
save_preparation prepare_save(const std::string& target, const table_file_record& seen,
                              const score_tables& ours);

}  // namespace veltoro
