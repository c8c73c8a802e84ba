// Merging the tables of two copies of the game that share one file: what either copy added
// stays while it ranks in the top ten, and what both started from is never doubled.
#include "core/scores/table_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scores/scrambler.h"

namespace veltoro {
namespace {

// A row written as "name score" (the second name empty, no styles).
tscore_row row(const std::string& name, uint16_t score) {
  tscore_row r;
  r.score = score;
  r.names[+1].assign(name);
  return r;
}

// Table 2 of otherwise empty tables filled from the given rows (rank 1 first, then zero rows).
score_tables with_table(const std::vector<tscore_row>& rows) {
  score_tables tables;
  for (std::size_t i = 0; i < rows.size(); ++i)
    tables.at(2, static_cast<int>(i) + 1) = rows[i];
  return tables;
}

// The "name score" texts of table 2, rank 1 first, leaving out the empty rows.
std::vector<std::string> table_text(const score_tables& tables) {
  std::vector<std::string> text;
  for (int r = 1; r <= table_rows; ++r) {
    const tscore_row& x = tables.at(2, r);
    if (x.score != 0 || x.names[+1].length != 0)
      text.push_back(std::string(x.names[+1].view()) + " " + std::to_string(x.score));
  }
  return text;
}

// Ten rows a..j of 1000, 900, ..., 100: what both copies started from.
std::vector<tscore_row> base_rows() {
  std::vector<tscore_row> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back(row(std::string(1, static_cast<char>('a' + i)), 1000 - 100 * i));
  return rows;
}

// The base with row inserted at rank (1-based), the last row dropped, as a finished match does.
std::vector<tscore_row> with_row(std::vector<tscore_row> rows, int rank, const tscore_row& x) {
  rows.insert(rows.begin() + (rank - 1), x);
  rows.pop_back();
  return rows;
}

TEST(TableMerge, RowsEitherCopyAddedStayWhileTheyRankAndSharedRowsAreNotDoubled) {
  const std::vector<tscore_row> base = base_rows();
  struct Case {
    const char* name;
    std::vector<tscore_row> ours, theirs;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"nothing added by us: theirs as it is",
       base,
       with_row(base, 2, row("T", 950)),
       {"a 1000", "T 950", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400", "h 300", "i 200"}},
      {"one row each, in different places",
       with_row(base, 1, row("O", 1500)),
       with_row(base, 4, row("T", 750)),
       {"O 1500", "a 1000", "b 900", "c 800", "T 750", "d 700", "e 600", "f 500", "g 400",
        "h 300"}},
      {"equal scores: ours goes below theirs, as a later result does",
       with_row(base, 2, row("O", 950)),
       with_row(base, 2, row("T", 950)),
       {"a 1000", "T 950", "O 950", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400", "h 300"}},
      {"the same result in both copies is two results",
       with_row(base, 2, row("X", 950)),
       with_row(base, 2, row("X", 950)),
       {"a 1000", "X 950", "X 950", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400", "h 300"}},
      {"our row no longer ranks once theirs pushed it down",
       with_row(base, 10, row("O", 150)),
       with_row(with_row(base, 1, row("T1", 2000)), 1, row("T2", 3000)),
       {"T2 3000", "T1 2000", "a 1000", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400",
        "h 300"}},
      {"two rows of ours, one of theirs",
       with_row(with_row(base, 3, row("O1", 850)), 1, row("O2", 1200)),
       with_row(base, 10, row("T", 150)),
       {"O2 1200", "a 1000", "b 900", "O1 850", "c 800", "d 700", "e 600", "f 500", "g 400",
        "h 300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const score_tables merged =
        merge_tables(with_table(base), with_table(c.ours), with_table(c.theirs));
    EXPECT_EQ(table_text(merged), c.expected);
  }
}

// A later file found at the name joins the tables of a save: its new rows come in, also rows
// that an earlier file lacked only because it was written while another copy's file was away,
// but never a row this copy dropped or changed on purpose.
TEST(TableMerge, ALaterFileJoinsItsNewRowsButNotTheOnesThisCopyDropped) {
  const std::vector<tscore_row> base = base_rows();
  struct Case {
    const char* name;
    std::vector<tscore_row> seen, ours, tables, found;
    std::vector<std::string> expected;
  };
  const std::vector<tscore_row> s_row = with_row(base, 1, row("S", 1200));
  const Case cases[] = {
      {"a new row of the later file comes in",
       base,
       with_row(base, 1, row("O", 1500)),
       with_row(base, 1, row("O", 1500)),
       with_row(base, 3, row("T", 850)),
       {"O 1500", "a 1000", "b 900", "T 850", "c 800", "d 700", "e 600", "f 500", "g 400",
        "h 300"}},
      {"a row seen at the start that the first file lacked comes back",
       s_row,
       with_row(s_row, 2, row("O", 1100)),
       with_row(base, 1, row("O", 1100)),
       s_row,
       {"S 1200", "O 1100", "a 1000", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400",
        "h 300"}},
      {"a row this copy changed stays as it changed it",
       s_row,
       with_row(base, 1, row("S!", 1200)),
       with_row(base, 1, row("S!", 1200)),
       s_row,
       {"S! 1200", "a 1000", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400", "h 300",
        "i 200"}},
      {"rows held already are not doubled",
       base,
       with_row(base, 1, row("O", 1500)),
       with_row(base, 1, row("O", 1500)),
       with_row(base, 1, row("O", 1500)),
       {"O 1500", "a 1000", "b 900", "c 800", "d 700", "e 600", "f 500", "g 400", "h 300",
        "i 200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const score_tables joined = join_tables(with_table(c.tables), with_table(c.found),
                                            with_table(c.seen), with_table(c.ours));
    EXPECT_EQ(table_text(joined), c.expected);
  }
}

TEST(TableMerge, TheOtherTablesAndEveryFieldOfARowComeThrough) {
  score_tables base, ours, theirs;
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r)
      base.at(t, r) = row("base", static_cast<uint16_t>(2000 - 100 * r));
  }
  ours = base;
  theirs = base;
  tscore_row mine = row("Mine", 1950);
  mine.names[-1].assign("ExperT");
  mine.styles[+1] = 0x4B;
  mine.styles[-1] = 6;
  for (int r = 10; r > 1; --r)
    ours.at(4, r) = ours.at(4, r - 1);
  ours.at(4, 1) = mine;
  theirs.at(0, 10) = row("Theirs", 1001);
  const score_tables merged = merge_tables(base, ours, theirs);
  EXPECT_EQ(merged.at(4, 1), mine);
  EXPECT_EQ(merged.at(4, 10), base.at(4, 9));
  EXPECT_EQ(merged.at(0, 10).names[+1].view(), "Theirs");
  for (int t : {1, 2, 3})
    EXPECT_EQ(merged.tables[t], base.tables[t]);
}

TEST(TableMerge, OnlyAWholeFileWithTheRightCheckWordAndSettingsIsAccepted) {
  score_tables tables = with_table(base_rows());
  std::vector<uint8_t> file(table_file_size);
  const std::span<uint8_t, table_image_size> image(file.data(), table_image_size);
  pack_tables(tables, image);
  table_trailer trailer{.check_word = scramble(image, scramble_direction::save),
                        .player1_kind = 4,
                        .player1_colour = 7,
                        .player2_kind = 4,
                        .player2_colour = 7,
                        .shown_table = 4};
  encode_trailer(trailer, std::span<uint8_t, table_trailer_size>(file.data() + table_image_size,
                                                                 table_trailer_size));
  const auto accepted = accepted_tables(file);
  ASSERT_TRUE(accepted.has_value());
  EXPECT_EQ(table_text(*accepted), table_text(tables));

  struct Case {
    const char* name;
    std::size_t offset;
    uint8_t value;
  };
  const Case rejected[] = {{"an image byte", 100, 0x77}, {"the check word", 3201, 0x00},
                           {"player 1 kind 5", 3204, 5}, {"player 1 colour 8", 3205, 8},
                           {"player 2 kind 5", 3206, 5}, {"player 2 colour 8", 3207, 8},
                           {"shown table 5", 3208, 5}};
  for (const Case& c : rejected) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bad = file;
    bad[c.offset] = static_cast<uint8_t>(bad[c.offset] == c.value ? c.value + 1 : c.value);
    EXPECT_FALSE(accepted_tables(bad).has_value());
  }
  std::vector<uint8_t> longer = file;
  longer.push_back(0);
  EXPECT_FALSE(accepted_tables(longer).has_value());
  EXPECT_FALSE(accepted_tables(std::span<const uint8_t>(file.data(), file.size() - 1)));
}

}  // namespace
}  // namespace veltoro
