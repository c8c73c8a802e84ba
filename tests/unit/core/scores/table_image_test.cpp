#include "core/scores/table_image.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace veltoro {
namespace {

using image_bytes = std::array<uint8_t, table_image_size>;

std::string field(const image_bytes& image, std::size_t offset, std::size_t size) {
  return std::string(image.begin() + static_cast<std::ptrdiff_t>(offset),
                     image.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

TEST(TableImage, EachRowHasItsPlaceAndItsFields) {
  score_tables tables;
  tscore_row& row = tables.at(3, 7);  // offset 3 * 640 + 6 * 64 = 2304
  row.score = 0xBEEF;
  row.names[+1].assign("Anna");
  row.styles[+1] = 0x4D;
  row.names[-1].assign("IntermediatE");
  row.styles[-1] = 0x85;
  image_bytes image;
  image.fill(0xAA);  // packing overwrites every byte
  pack_tables(tables, image);

  const std::size_t at = 2304;
  EXPECT_EQ(image[at], 0xEF);
  EXPECT_EQ(image[at + 1], 0xBE);
  EXPECT_EQ(field(image, at + 2, 30), std::string("Anna") + std::string(26, '\0'));
  EXPECT_EQ(image[at + 32], 0x4D);
  EXPECT_EQ(field(image, at + 33, 30), std::string("IntermediatE") + std::string(18, '\0'));
  EXPECT_EQ(image[at + 63], 0x85);
  // Every other row is an empty one: all zero bytes.
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i < at || i >= at + 64) {
      ASSERT_EQ(image[i], 0) << "byte " << i;
    }
  }
}

TEST(TableImage, AThirtyCharacterNameFillsItsFieldWithoutAZero) {
  score_tables tables;
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  tables.at(0, 1).names[+1].assign(thirty);
  tables.at(0, 1).names[-1].assign(thirty);
  tables.at(0, 1).styles[+1] = 7;
  image_bytes image{};
  pack_tables(tables, image);
  EXPECT_EQ(field(image, 2, 30), thirty);
  EXPECT_EQ(image[32], 7);  // the style byte right after it is untouched by the name
  EXPECT_EQ(field(image, 33, 30), thirty);

  score_tables back;
  unpack_tables(image, back);
  EXPECT_EQ(back.at(0, 1).names[+1].view(), thirty);
  EXPECT_EQ(back.at(0, 1).names[-1].view(), thirty);
  EXPECT_EQ(back.at(0, 1).styles[+1], 7);
}

TEST(TableImage, ANameEndsAtItsFirstZeroAndTheRestOfItsPlacesAreCleared) {
  image_bytes image{};
  const std::string bytes = std::string("Bo") + '\0' + "junk";
  std::copy(bytes.begin(), bytes.end(), image.begin() + 2);
  score_tables tables;
  tables.at(0, 1).names[+1].assign(std::string(32, 'x'));  // old contents in every place
  unpack_tables(image, tables);
  const short_name& name = tables.at(0, 1).names[+1];
  EXPECT_EQ(name.view(), "Bo");
  for (std::size_t i = 2; i < name.chars.size(); ++i)
    ASSERT_EQ(name.chars[i], '\0') << "place " << i;
}

TEST(TableImage, EveryByteValueOfANameSurvivesPackingAndUnpacking) {
  // The 255 non-zero byte values spread over the names of nine rows of different tables, each a
  // full 30 bytes but the last; scores and styles take every bit pattern too.
  score_tables tables;
  int value = 1;
  for (int n = 0; value <= 255; ++n) {
    std::string name;
    while (value <= 255 && name.size() < 30)
      name.push_back(static_cast<char>(value++));
    tscore_row& row = tables.at(n % table_count, 1 + n);
    row.names[n % 2 == 0 ? +1 : -1].assign(name);
    row.score = static_cast<uint16_t>(0xFFFF - 4097 * n);
    row.styles[+1] = static_cast<uint8_t>(0xFF - n);
    row.styles[-1] = static_cast<uint8_t>(0x80 + n);
  }
  image_bytes image{};
  pack_tables(tables, image);
  score_tables back;
  unpack_tables(image, back);
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r)
      EXPECT_EQ(back.at(t, r), tables.at(t, r)) << "table " << t << ", rank " << r;
  }
}

TEST(TableTrailer, NumbersAreLittleEndianAndANegativeEdgeKeepsItsLowSixteenBits) {
  const table_trailer trailer{.check_word = 0x11223344,
                              .player1_kind = 4,
                              .player1_colour = 7,
                              .player2_kind = 0,
                              .player2_colour = 3,
                              .shown_table = 2,
                              .window_top = static_cast<uint16_t>(-5),
                              .window_left = 0x1234};
  std::array<uint8_t, table_trailer_size> bytes{};
  encode_trailer(trailer, bytes);
  const std::array<uint8_t, table_trailer_size> expected = {0x44, 0x33, 0x22, 0x11, 4,    7,   0,
                                                            3,    2,    0xFB, 0xFF, 0x34, 0x12};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(decode_trailer(bytes), trailer);
}

}  // namespace
}  // namespace veltoro
