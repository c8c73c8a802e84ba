// Merging the tables of two copies of the game that share one table file, and telling a table
// file the game accepts. Pure: no files, no window.
#include "core/scores/table_merge.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/scores/table_file_codec.h"

namespace veltoro {

namespace {

using table_rows_t = std::array<tscore_row, table_rows>;

// The rows of ours that base does not hold, counting equal rows one by one, in ours' order.
std::vector<tscore_row> added_rows(const table_rows_t& base, const table_rows_t& ours) {
  std::array<bool, table_rows> matched{};
  std::vector<tscore_row> added;
  for (const tscore_row& row : ours) {
    bool found = false;
    for (int i = 0; i < table_rows && !found; ++i) {
      if (!matched[i] && base[i] == row) {
        matched[i] = true;
        found = true;
      }
    }
    if (!found)
      added.push_back(row);
  }
  return added;
}

// Puts row into table as a finished match does: only above the tenth row's score, moving the
// rows of a lower score down one place; the old tenth row is lost.
void insert_row(table_rows_t& table, const tscore_row& row) {
  if (row.score <= table[table_rows - 1].score)
    return;
  int r = table_rows - 1;  // zero-based place of the new row
  while (r > 0 && table[r - 1].score < row.score) {
    table[r] = table[r - 1];
    --r;
  }
  table[r] = row;
}

}  // namespace

score_tables merge_tables(const score_tables& base, const score_tables& ours,
                          const score_tables& theirs) {
  score_tables merged = theirs;
  for (int t = 0; t < table_count; ++t) {
    for (const tscore_row& row : added_rows(base.tables[t], ours.tables[t]))
      insert_row(merged.tables[t], row);
  }
  return merged;
}

score_tables join_tables(const score_tables& ours, const score_tables& found,
                         std::span<const score_tables> known) {
  score_tables joined = ours;
  for (int t = 0; t < table_count; ++t) {
    for (const tscore_row& row : added_rows(ours.tables[t], found.tables[t])) {
      bool old = false;
      for (const score_tables& before : known)
        old = old || std::find(before.tables[t].begin(), before.tables[t].end(), row) !=
                         before.tables[t].end();
      if (!old)
        insert_row(joined.tables[t], row);
    }
  }
  return joined;
}

std::optional<score_tables> accepted_tables(std::span<const uint8_t> file) {
  return decode_table_file(file).tables;
}

}  // namespace veltoro
