#include "game/scores/table_save_steps.h"

#include <algorithm>
#include <filesystem>

#include "core/scores/table_merge.h"
#include "platform/files/file_keepsake.h"
#include "platform/files/file_ops.h"

namespace veltoro {

save_preparation prepare_save(const std::string& target, const table_file_record& seen,
                              const score_tables& ours) {
  save_preparation plan;
  plan.tables = ours;
  std::array<uint8_t, table_file_size> disk{};
  const read_result now = read_exact_file(target, disk);
  switch (now.outcome) {
    case read_outcome::failed:
      plan.old_file = true;
      plan.error = now.error;
      plan.step = "the file there cannot be read, so it is left as it is";
      return plan;
    case read_outcome::missing:
      plan.old_file = regular_file_at(target);
      return plan;
    case read_outcome::wrong_size:
    case read_outcome::done:
      break;
  }
  plan.old_file = true;
  const std::optional<score_tables> theirs =
      now.outcome == read_outcome::done ? accepted_tables(disk) : std::nullopt;
  if (theirs) {
    if (!(seen.valid && disk == seen.bytes)) {
      plan.tables = merge_tables(seen.tables, ours, *theirs);
      plan.merged = true;
    }
    return plan;
  }
  // A file the game cannot use: its bytes are kept before anything replaces it.
  const keepsake_result kept = keep_beside(target);
  if (!kept) {
    plan.error = kept.error;
    plan.step = "the file there is not one the game can use and its bytes cannot be kept";
    return plan;
  }
  std::error_code ignored;
  const std::filesystem::path where = std::filesystem::absolute(kept.path, ignored);
  plan.keepsake = where.empty() ? kept.path : where.string();
  return plan;
}

}  // namespace veltoro
