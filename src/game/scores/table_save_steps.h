#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/scores/table_file_record.h"
#include "core/scores/table_image.h"
#include "core/scores/tscore_row.h"
#include "platform/files/merged_save.h"

namespace veltoro {

// The bytes of a whole table file holding the given tables (and this copy's settings).
using table_file_encoder = std::function<std::array<uint8_t, table_file_size>(const score_tables&)>;

// How this copy's tables are merged with the table files a save finds at the name.
class table_merge {
 public:
  // seen: what this copy read at the start (or last wrote); ours: its tables now.
  table_merge(const table_file_record& seen, const score_tables& ours, table_file_encoder encode);
  // The merge answer for one file found: the first valid one with every row this copy added
  // since seen put in, joined by the rows of every later one that it does not hold.
  merge_answer operator()(const found_file& there);
  // The tables of the last answer.
  const score_tables& tables() const { return tables_; }
  // Whether a file another copy wrote since seen was merged in.
  bool merged() const { return merged_; }

 private:
  const table_file_record& seen_;
  const score_tables& ours_;
  table_file_encoder encode_;
  std::vector<score_tables> shown_;  // seen's tables and those of every valid file shown
  score_tables tables_;
  bool merged_ = false;
};

}  // namespace veltoro
