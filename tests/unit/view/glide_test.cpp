#include <gtest/gtest.h>

#include "view/tpolozka.h"

namespace veltoro {
namespace {

TEST(Glide, SixteenMillisecondsOfAThousandTruncateTowardZero) {
  tpolozka item;
  item.x = 640;
  item.y = 450;
  item.glide_to(320, 155, 1000);
  item.advance(16);
  EXPECT_EQ(item.x, 635);  // 640 + (-320 * 16) / 1000 = 640 - 5.12 -> 635
  EXPECT_EQ(item.y, 446);  // 450 + (-295 * 16) / 1000 = 450 - 4.72 -> 446
  EXPECT_TRUE(item.moving());
  item.advance(2000);
  EXPECT_EQ(item.x, 320);
  EXPECT_EQ(item.y, 155);
  EXPECT_FALSE(item.moving());
  EXPECT_EQ(item.elapsed, 1000);
}

TEST(Glide, OnePixelUpStaysUntilTheLastStep) {
  tpolozka item;
  item.glide_to(0, -1, 1000);
  for (int t = 0; t < 999; ++t) {
    item.advance(1);
    ASSERT_EQ(item.y, 0) << "after " << t + 1 << " ms";
  }
  item.advance(1);
  EXPECT_EQ(item.y, -1);
  EXPECT_FALSE(item.moving());
}

TEST(Glide, ToTheRestingPlaceChangesNothingButWhileMovingItHolds) {
  tpolozka item;
  item.x = 5;
  item.y = 7;
  const tpolozka before = item;
  item.glide_to(5, 7, 1000);
  EXPECT_EQ(item.duration, before.duration);
  EXPECT_EQ(item.start_x, before.start_x);
  EXPECT_EQ(item.target_x, before.target_x);

  item.glide_to(105, 7, 1000);
  item.advance(500);
  ASSERT_EQ(item.x, 55);
  item.glide_to(55, 7, 2000);  // same place, but moving: a new glide that stands still
  EXPECT_TRUE(item.moving());
  EXPECT_EQ(item.elapsed, 0);
  item.advance(1999);
  EXPECT_EQ(item.x, 55);
  EXPECT_TRUE(item.moving());
}

TEST(Glide, RestartDuringAGlideTakesTheFullNewLengthFromWhereItIs) {
  tpolozka item;
  item.glide_to(1000, 0, 2000);
  item.advance(1000);
  ASSERT_EQ(item.x, 500);
  item.glide_to(0, 0, 1000);
  EXPECT_EQ(item.start_x, 500);
  EXPECT_EQ(item.elapsed, 0);
  item.advance(0);
  EXPECT_EQ(item.x, 500);
  item.advance(999);
  EXPECT_EQ(item.x, 1);  // 500 + (-500 * 999) / 1000 = 500 - 499.5 -> 1
  EXPECT_TRUE(item.moving());
  item.advance(5000);
  EXPECT_EQ(item.x, 0);
  EXPECT_FALSE(item.moving());
}

}  // namespace
}  // namespace veltoro
