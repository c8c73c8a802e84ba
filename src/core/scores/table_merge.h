#pragma once
#include <optional>
#include <span>

#include "core/scores/table_image.h"
#include "core/scores/tscore_row.h"

namespace veltoro {

// The tables to write when the file on disk (theirs) is no longer the one this copy of the game
// started from (base): theirs, with every row this copy added since base put in by its score, as
// a finished match puts a row in (below rows of an equal score); a row pushed below the tenth
// place drops out. Rows that ours shares with base are not added again.
score_tables merge_tables(const score_tables& base, const score_tables& ours,
                          const score_tables& theirs);

// ours joined by another file's tables (found): each row of found that ours does not hold
// (counting equal rows one by one) and that none of the tables known before held either is put
// in as a finished match puts a row in. Rows of known that ours lacks were dropped or changed
// on purpose and stay out.
score_tables join_tables(const score_tables& ours, const score_tables& found,
                         std::span<const score_tables> known);

// The tables of a whole table file when the game accepts it as it is (the right size, the check
// word right and every setting in range); nothing otherwise. The rows decode_table_file gives.
std::optional<score_tables> accepted_tables(std::span<const uint8_t> file);

}  // namespace veltoro
