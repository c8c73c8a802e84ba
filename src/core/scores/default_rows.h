#pragma once
#include <array>
#include <string_view>

#include "core/random.h"
#include "core/scores/tscore_row.h"

namespace veltoro {

// The ten first names of the default rows, rank 1 first; the same in every table.
extern const std::array<std::string_view, 10> default_credit_names;
// The ten second names of the default rows of the table of wins over another person.
extern const std::array<std::string_view, 10> default_joke_names;
// The three second names a default row of table t (1..4) draws from: the first for a draw of 0
// or 1, the second for 2, the third for 3.
extern const std::array<std::array<std::string_view, 3>, 5> default_level_names;

// Overwrites all 50 rows of tables with the default contents, drawing colours and nicknames from
// random: first names and falling scores 1100..200, the first row of each table decorated.
void fill_default_tables(score_tables& tables, RandomSource& random);

}  // namespace veltoro
