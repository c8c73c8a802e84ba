#pragma once
#include <array>
#include <string_view>

namespace veltoro {

// The ten first names of the default rows, rank 1 first; the same in every table.
extern const std::array<std::string_view, 10> default_credit_names;
// The ten second names of the default rows of the table of wins over another person.
extern const std::array<std::string_view, 10> default_joke_names;
// The three second names a default row of table t (1..4) draws from: the first for a draw of 0
// or 1, the second for 2, the third for 3.
extern const std::array<std::array<std::string_view, 3>, 5> default_level_names;

}  // namespace veltoro
