#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "core/board/side.h"

namespace veltoro {

// A short name: a length byte and up to 32 Windows-1250 characters.
struct short_name {
  uint8_t length = 0;
  std::array<char, 32> chars{};

  // The characters of the name.
  std::string_view view() const { return {chars.data(), length}; }
  // Replaces the name by text, cut at 32 characters; places beyond the length are cleared.
  void assign(std::string_view text);
  bool operator==(const short_name& other) const { return view() == other.view(); }
};

// One high-score row: the winner's score, the two names and their style bytes.
struct tscore_row {
  uint16_t score = 0;
  by_side<uint8_t> styles;    // bits 0..2 colour, 3..6 decorations
  by_side<short_name> names;  // +1 the first name, -1 the second
  bool operator==(const tscore_row&) const = default;
};

inline constexpr int table_count = 5;
inline constexpr int table_rows = 10;

// The five high-score tables of ten rows, rank 1 at the top.
struct score_tables {
  std::array<std::array<tscore_row, table_rows>, table_count> tables{};
  // Row rank (1..10) of table t (0..4).
  tscore_row& at(int t, int rank) {
    assert(t >= 0 && t < table_count && rank >= 1 && rank <= table_rows);
    return tables[t][rank - 1];
  }
  const tscore_row& at(int t, int rank) const {
    assert(t >= 0 && t < table_count && rank >= 1 && rank <= table_rows);
    return tables[t][rank - 1];
  }
};

}  // namespace veltoro
