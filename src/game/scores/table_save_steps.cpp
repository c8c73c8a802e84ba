#include "game/scores/table_save_steps.h"

#include <optional>
#include <utility>

#include "core/scores/table_merge.h"

namespace veltoro {

table_merge::table_merge(const table_file_record& seen, const score_tables& ours,
                         table_file_encoder encode)
    : seen_(seen), ours_(ours), encode_(std::move(encode)), tables_(ours) {}

merge_answer table_merge::operator()(const found_file& there) {
  merge_answer answer;
  const std::optional<score_tables> found =
      there.bytes.empty() ? std::nullopt : accepted_tables(there.bytes);
  answer.rejected = there.exists && !found;
  if (found && shown_.empty()) {
    // The first file the game can use: every row this copy added since seen goes into it.
    if (seen_.valid && found->tables == seen_.tables.tables) {
      tables_ = ours_;
    } else {
      tables_ = merge_tables(seen_.tables, ours_, *found);
      merged_ = true;
    }
    shown_.push_back(seen_.tables);
    shown_.push_back(*found);
  } else if (found) {
    // Any later one, put there by another copy or taken from the name: its new rows join.
    const score_tables joined = join_tables(tables_, *found, shown_);
    answer.adds_nothing = joined.tables == tables_.tables;
    if (!answer.adds_nothing) {
      tables_ = joined;
      merged_ = true;
    }
    shown_.push_back(*found);
  } else {
    answer.adds_nothing = true;
  }
  const auto bytes = encode_(tables_);
  answer.bytes.assign(bytes.begin(), bytes.end());
  return answer;
}

}  // namespace veltoro
