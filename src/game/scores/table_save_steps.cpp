#include "game/scores/table_save_steps.h"

#include <filesystem>
#include <optional>

#include "core/scores/table_merge.h"
#include "platform/files/file_keepsake.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_lock.h"

namespace veltoro {

namespace {

// How often a save reads and merges again when the file keeps changing under it (other copies
// saving at the same moment without the lock) before it gives up.
constexpr int most_rounds = 20;

save_outcome refused(save_outcome outcome, int error, const char* step) {
  outcome.error = error;
  outcome.step = step;
  return outcome;
}

}  // namespace

save_outcome write_table_file(const file_place& place, const table_file_record& seen,
                              const score_tables& ours, const table_file_encoder& encode) {
  const folder_lock lock(place);
  save_outcome outcome;
  for (int round = 0; round < most_rounds; ++round) {
    std::array<uint8_t, table_file_size> disk{};
    read_result now = read_exact_file(place, disk);
    outcome.old_file = now.identity.exists;
    outcome.rejected = false;
    outcome.merged = false;
    outcome.tables = ours;
    switch (now.outcome) {
      case read_outcome::failed:
        return refused(outcome, now.error, "the file there cannot be read, so it is left as it is");
      case read_outcome::not_a_file:
        return refused(outcome, EINVAL, "something else than a file has been put there");
      case read_outcome::missing:
        break;
      case read_outcome::wrong_size:
      case read_outcome::done: {
        const std::optional<score_tables> theirs =
            now.outcome == read_outcome::done ? accepted_tables(disk) : std::nullopt;
        if (theirs) {
          if (!(seen.valid && disk == seen.bytes)) {
            outcome.tables = merge_tables(seen.tables, ours, *theirs);
            outcome.merged = true;
          }
          break;
        }
        // A file the game cannot use: its bytes are kept before anything replaces it.
        outcome.rejected = true;
        const keepsake_result kept = keep_beside(place, now.identity, table_file_size);
        if (!kept)
          return refused(outcome, kept.error,
                         "the file there is one the game rejects, and its bytes cannot be kept");
        std::error_code ignored;
        const std::filesystem::path where = std::filesystem::absolute(kept.path, ignored);
        outcome.keepsake = where.empty() ? kept.path : where.string();
        outcome.keepsake_partial = kept.partial;
        if (kept.moved)
          now.identity.exists = false;
        break;
      }
    }
    outcome.bytes = encode(outcome.tables);
    staged_file staged(place, now.identity, outcome.bytes);
    if (!staged.result())
      return refused(outcome, staged.result().error, staged.result().step);
    // Another copy that could not have the lock in time (or a folder without locks) may have
    // replaced the file since it was read: then its rows are merged in first.
    const std::span<const uint8_t> read_bytes(disk.data(),
                                              now.outcome == read_outcome::done ? disk.size() : 0);
    if (!still_the_same(place, now.identity, read_bytes))
      continue;
    if (const write_result put = staged.put_in_place(); !put)
      return refused(outcome, put.error, put.step);
    return outcome;
  }
  return refused(outcome, EAGAIN, "other copies of the game kept changing it");
}

}  // namespace veltoro
