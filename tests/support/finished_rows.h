#pragma once
// Rows that finished matches put into the high-score tables, for tests of the table file.
#include <algorithm>
#include <string>
#include <vector>

#include "game/tvel.h"

namespace veltoro {

// Puts a finished row into table t as a won match does: below rows of an equal score.
inline void finish_name(Tvel& game, int t, uint16_t score, const std::string& name) {
  int r = 10;
  while (r > 1 && game.tables.at(t, r - 1).score < score) {
    game.tables.at(t, r) = game.tables.at(t, r - 1);
    --r;
  }
  tscore_row& row = game.tables.at(t, r);
  row = tscore_row{};
  row.score = score;
  row.names[+1].assign(name);
  row.names[-1].assign("BeginneR");
  row.styles[+1] = 1;
  row.styles[-1] = 6;
}

// The first names of table t, rank 1 first.
inline std::vector<std::string> names_of(const Tvel& game, int t) {
  std::vector<std::string> names;
  for (int r = 1; r <= table_rows; ++r)
    names.emplace_back(game.tables.at(t, r).names[+1].view());
  return names;
}

// How often name stands in names.
inline int count_of(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace veltoro
