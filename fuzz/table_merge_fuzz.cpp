// The two-copy merge on arbitrary tables: two table files in (the one this copy started from and
// the one another copy wrote meanwhile), rows this copy added since, and the merged tables out.
// Input: a flag byte (as in the table-file fuzzer: odd, both files get their check words), the
// two files, then rows of three bytes (table, score low, score high) that this copy adds as
// finished matches do. A file that is not accepted stands for the default rows.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/random.h"
#include "core/scores/default_rows.h"
#include "core/scores/table_file_codec.h"
#include "core/scores/table_merge.h"
#include "fuzz_check.h"
#include "table_file_input.h"

namespace {

using namespace veltoro;
using table_rows_t = std::array<tscore_row, table_rows>;

const score_tables& default_tables() {
  static const score_tables* defaults = [] {
    auto* tables = new score_tables;
    GameRandom random(3);
    fill_default_tables(*tables, random);
    return tables;
  }();
  return *defaults;
}

// The tables a table file gives the game: its rows when accepted, else the defaults. Each table
// is put in score order, as every table the game writes is.
score_tables tables_of(std::span<const uint8_t> bytes, uint8_t flags) {
  const auto file = table_file_from(bytes, flags);
  const decoded_table_file decoded = decode_table_file(file);
  score_tables tables = decoded.tables ? *decoded.tables : default_tables();
  for (table_rows_t& table : tables.tables)
    std::stable_sort(table.begin(), table.end(),
                     [](const tscore_row& a, const tscore_row& b) { return a.score > b.score; });
  return tables;
}

// A row put in as a finished match puts it: above the tenth row's score, below equal scores.
void add_row(table_rows_t& table, const tscore_row& row) {
  if (row.score <= table[table_rows - 1].score)
    return;
  const auto at =
      std::upper_bound(table.begin(), table.end(), row,
                       [](const tscore_row& a, const tscore_row& b) { return a.score > b.score; });
  std::move_backward(at, table.end() - 1, table.end());
  *at = row;
}

// How many times row stands in rows.
std::size_t count_of(const std::vector<tscore_row>& rows, const tscore_row& row) {
  return static_cast<std::size_t>(std::count(rows.begin(), rows.end(), row));
}

// Rows of ours not matched one by one by rows of base.
std::vector<tscore_row> rows_added(const table_rows_t& base, const table_rows_t& ours) {
  std::vector<tscore_row> left(base.begin(), base.end());
  std::vector<tscore_row> added;
  for (const tscore_row& row : ours) {
    const auto found = std::find(left.begin(), left.end(), row);
    if (found == left.end())
      added.push_back(row);
    else
      left.erase(found);
  }
  return added;
}

void check_merged(const table_rows_t& theirs, const std::vector<tscore_row>& added,
                  const table_rows_t& merged) {
  fuzz_check(
      std::is_sorted(merged.begin(), merged.end(),
                     [](const tscore_row& a, const tscore_row& b) { return a.score > b.score; }),
      "the merged table is in score order");
  std::vector<tscore_row> sources(theirs.begin(), theirs.end());
  sources.insert(sources.end(), added.begin(), added.end());
  const std::vector<tscore_row> out(merged.begin(), merged.end());
  const uint16_t tenth = merged[table_rows - 1].score;
  for (const tscore_row& row : sources) {
    fuzz_check(count_of(out, row) <= count_of(sources, row),
               "no row doubled: each stands as often as the two copies hold it");
    if (row.score > tenth)
      fuzz_check(count_of(out, row) == count_of(sources, row),
                 "every row of either copy that ranks is kept");
  }
  for (const tscore_row& row : out)
    fuzz_check(count_of(sources, row) > 0, "every merged row comes from one of the copies");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t flags = data[0];
  std::span<const uint8_t> rest(data + 1, size - 1);
  const auto take = [&rest](std::size_t n) {
    const std::span<const uint8_t> part = rest.first(std::min(n, rest.size()));
    rest = rest.subspan(part.size());
    return part;
  };
  const score_tables base = tables_of(take(table_file_size), flags);
  const score_tables theirs = tables_of(take(table_file_size), flags);
  score_tables ours = base;
  uint8_t match = 0;
  while (rest.size() >= 3) {
    const std::span<const uint8_t> bytes = take(3);
    tscore_row row;
    row.score = static_cast<uint16_t>(bytes[1] | bytes[2] << 8);
    row.names[+1].assign(std::string_view("Match").substr(0, 1 + match % 5));
    row.names[-1].assign("HumaN");
    row.styles[+1] = match;
    ++match;
    add_row(ours.tables[bytes[0] % table_count], row);
  }

  const score_tables merged = merge_tables(base, ours, theirs);
  for (int t = 0; t < table_count; ++t)
    check_merged(theirs.tables[t], rows_added(base.tables[t], ours.tables[t]), merged.tables[t]);
  // Nothing added since the start: the other copy's tables stand as they are.
  fuzz_check(merge_tables(base, base, theirs).tables == theirs.tables,
             "with nothing added the merge keeps the other copy's tables");
  return 0;
}
