#include "core/scores/table_file_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/scores/default_rows.h"
#include "support/scripted_random.h"

namespace veltoro {
namespace {

constexpr table_trailer settings{.player1_kind = 3,
                                 .player1_colour = 7,
                                 .player2_kind = 0,
                                 .player2_colour = 2,
                                 .shown_table = 4,
                                 .window_top = 0x1234,
                                 .window_left = 0xFEDC};

score_tables sample_tables() {
  score_tables tables;
  GameRandom random(5);
  fill_default_tables(tables, random);
  tables.at(2, 3).names[+1].assign("Zo\xe9 | 30 characters at most..");
  tables.at(2, 3).styles[-1] = 0x7F;
  return tables;
}

// A table file the game saved, kept as a seed of the table-file fuzzer (after its mode byte).
std::vector<uint8_t> saved_by_the_game() {
  std::ifstream in(VELTORO_SOURCE_DIR "/fuzz/corpus/table_file/saved_by_the_game",
                   std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (!bytes.empty())
    bytes.erase(bytes.begin());
  return bytes;
}

TEST(TableFileCodec, EncodesTheImageAndTrailerAndDecodesThemBack) {
  const score_tables tables = sample_tables();
  table_trailer given = settings;
  given.check_word = 0xDEADBEEF;  // not read: the encoder computes the check word
  const auto file = encode_table_file(tables, given);

  const decoded_table_file decoded = decode_table_file(file);
  EXPECT_EQ(decoded.check, table_check::accepted);
  EXPECT_TRUE(decoded.check_word_right());
  table_trailer expected = settings;
  expected.check_word = decoded.trailer.check_word;
  EXPECT_EQ(decoded.trailer, expected);
  ASSERT_TRUE(decoded.tables.has_value());
  for (int t = 0; t < table_count; ++t)
    EXPECT_EQ(decoded.tables->tables[t], tables.tables[t]) << "table " << t;
}

// The bytes of a file the game wrote come back exactly when its tables and settings are
// encoded again: the layout, the scrambling and the check word are the stored ones.
TEST(TableFileCodec, AFileTheGameSavedIsEncodedAgainByteForByte) {
  const std::vector<uint8_t> saved = saved_by_the_game();
  ASSERT_EQ(saved.size(), table_file_size);
  const decoded_table_file decoded = decode_table_file(saved);
  ASSERT_EQ(decoded.check, table_check::accepted);
  const auto again = encode_table_file(*decoded.tables, decoded.trailer);
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), saved);
}

TEST(TableFileCodec, TellsHowFarAFileHoldsUpAndReadsNoRowsOfARejectedOne) {
  const auto good = encode_table_file(sample_tables(), settings);
  struct Case {
    const char* name;
    std::size_t offset;  // the byte changed, or the new size when resize is set
    uint8_t value;
    bool resize;
    table_check check;
  };
  const Case cases[] = {
      {"one byte short", table_file_size - 1, 0, true, table_check::wrong_size},
      {"one byte long", table_file_size + 1, 0, true, table_check::wrong_size},
      {"empty", 0, 0, true, table_check::wrong_size},
      {"an image byte", 100, 0x77, false, table_check::check_word_wrong},
      {"the check word", 3201, 0x00, false, table_check::check_word_wrong},
      {"player 1 kind 5", 3204, 5, false, table_check::settings_out_of_range},
      {"player 1 colour 8", 3205, 8, false, table_check::settings_out_of_range},
      {"player 2 kind 255", 3206, 255, false, table_check::settings_out_of_range},
      {"player 2 colour 8", 3207, 8, false, table_check::settings_out_of_range},
      {"shown table 5", 3208, 5, false, table_check::settings_out_of_range},
      {"the window's edges", 3209, 0xFF, false, table_check::accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file(good.begin(), good.end());
    if (c.resize)
      file.resize(c.offset);
    else
      file[c.offset] = static_cast<uint8_t>(file[c.offset] == c.value ? c.value + 1 : c.value);
    const decoded_table_file decoded = decode_table_file(file);
    EXPECT_EQ(decoded.check, c.check);
    EXPECT_EQ(decoded.tables.has_value(), c.check == table_check::accepted);
    if (decoded.check_word_right()) {
      // The stored settings are read even when one is out of range.
      EXPECT_EQ(decoded.trailer.player1_kind, file[3204]);
      EXPECT_EQ(decoded.trailer.shown_table, file[3208]);
    } else if (c.check == table_check::wrong_size) {
      EXPECT_EQ(decoded.trailer, table_trailer{});
    }
  }
}

}  // namespace
}  // namespace veltoro
