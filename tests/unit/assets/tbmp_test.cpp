#include "assets/tbmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/picture_decode.h"
#include "assets/resources.h"
#include "assets/sprite_load.h"
#include "support/alloc_counter.h"
#include "support/param_name.h"

namespace veltoro {
namespace {

constexpr uint32_t background = 0x00123456u;
constexpr uint8_t probe = 5;  // the store slot the clipping tests draw

// A picture whose every pixel tells its own column and row (never white).
Bitmap32 numbered_picture(int w, int h) {
  Bitmap32 picture(w, h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      picture.at(c, r) = (static_cast<uint32_t>(r) << 12) | static_cast<uint32_t>(c) | 0x00800000u;
  return picture;
}

// A store whose probe slot holds picture and every other slot a 1x1 white dot.
std::array<Bitmap32, spr::count> store_with(Bitmap32 picture) {
  std::array<Bitmap32, spr::count> pictures;
  for (auto& p : pictures)
    p = Bitmap32(1, 1);
  for (auto& p : pictures)
    p.pixels[0] = transparent_white;
  pictures[probe] = std::move(picture);
  return pictures;
}

Bitmap32 filled_frame() {
  Bitmap32 frame(frame_width, frame_height);
  std::fill(frame.pixels.begin(), frame.pixels.end(), background);
  return frame;
}

// What a 640x480 window onto a background with the sprite at (x, y) shows, pixel by pixel.
Bitmap32 seen_through_window(const Bitmap32& sprite, int x, int y) {
  Bitmap32 frame = filled_frame();
  for (int fy = 0; fy < frame_height; ++fy) {
    for (int fx = 0; fx < frame_width; ++fx) {
      const int64_t sx = static_cast<int64_t>(fx) - x;
      const int64_t sy = static_cast<int64_t>(fy) - y;
      if (sx >= 0 && sx < sprite.width && sy >= 0 && sy < sprite.height &&
          sprite.at(static_cast<int>(sx), static_cast<int>(sy)) != transparent_white)
        frame.at(fx, fy) = sprite.at(static_cast<int>(sx), static_cast<int>(sy));
    }
  }
  return frame;
}

struct Placement {
  const char* where;
  int w, h, x, y;
};
void PrintTo(const Placement& p, std::ostream* out) {
  *out << p.where << ": " << p.w << "x" << p.h << " at (" << p.x << ", " << p.y << ")";
}

class DrawSpriteClipping : public testing::TestWithParam<Placement> {};

TEST_P(DrawSpriteClipping, ShowsExactlyWhatAWindowOntoTheFrameShows) {
  const Placement p = GetParam();
  Bitmap32 sprite = numbered_picture(p.w, p.h);
  // A few holes so the key is exercised at the cut edges too.
  sprite.at(0, 0) = transparent_white;
  sprite.at(p.w - 1, p.h - 1) = transparent_white;
  const Bitmap32 expected = seen_through_window(sprite, p.x, p.y);
  Bitmap32 frame = filled_frame();
  tbmp store(frame, store_with(std::move(sprite)));
  store.draw_sprite(probe, p.x, p.y);
  EXPECT_EQ(frame.pixels, expected.pixels);
}

// Stones (44x32), the emblem (173x168), the board (525x446), the background (640x480) and a
// picture larger than the frame, at every edge, each just inside and just outside.
INSTANTIATE_TEST_SUITE_P(
    EveryEdge, DrawSpriteClipping,
    testing::Values(
        Placement{"inside", 44, 32, 300, 200}, Placement{"at origin", 44, 32, 0, 0},
        Placement{"cut left", 44, 32, -10, 100}, Placement{"one column left", 44, 32, -43, 100},
        Placement{"gone left x+w=0", 44, 32, -44, 100}, Placement{"cut right", 44, 32, 620, 100},
        Placement{"one column right", 44, 32, 639, 100},
        Placement{"gone right x=640", 44, 32, 640, 100}, Placement{"cut top", 173, 168, 400, -100},
        Placement{"one row top", 173, 168, 400, -167},
        Placement{"gone top y+h=0", 173, 168, 400, -168},
        Placement{"cut bottom", 173, 168, 400, 400},
        Placement{"one row bottom", 173, 168, 400, 479},
        Placement{"gone bottom y=480", 173, 168, 400, 480},
        Placement{"cut top left corner", 525, 446, -300, -200},
        Placement{"cut bottom right corner", 525, 446, 500, 300},
        Placement{"cut bottom left", 525, 446, -250, 340}, Placement{"background", 640, 480, 0, 0},
        Placement{"background shifted", 640, 480, -3, 5},
        Placement{"larger than frame", 700, 520, -30, -20},
        Placement{"far away", 44, 32, 2000000000, -2000000000},
        Placement{"far away negative", 44, 32, -2147483647, 2147483647}),
    [](const testing::TestParamInfo<Placement>& info) { return param_name(info.param.where); });

TEST(DrawSprite, NegativeXStartsAtSpriteColumnMinusX) {
  Bitmap32 frame = filled_frame();
  tbmp store(frame, store_with(numbered_picture(44, 32)));
  store.draw_sprite(probe, -7, 10);
  EXPECT_EQ(frame.at(0, 10), numbered_picture(44, 32).at(7, 0));
  EXPECT_EQ(frame.at(36, 41), numbered_picture(44, 32).at(43, 31));
  EXPECT_EQ(frame.at(37, 10), background);
}

TEST(DrawSprite, OnlyExactWhiteIsLeftOut) {
  const std::vector<uint32_t> row = {0x00FFFFFFu, 0x00FEFFFFu, 0x00FFFEFFu,
                                     0x00FFFFFEu, 0x00000000u, 0x00FFFFFFu};
  Bitmap32 sprite(static_cast<int>(row.size()), 1);
  sprite.pixels = row;
  Bitmap32 frame = filled_frame();
  tbmp store(frame, store_with(std::move(sprite)));
  store.draw_sprite(probe, 10, 20);
  EXPECT_EQ(frame.at(10, 20), background);
  EXPECT_EQ(frame.at(11, 20), 0x00FEFFFFu);  // red 254, green 255, blue 255
  EXPECT_EQ(frame.at(12, 20), 0x00FFFEFFu);
  EXPECT_EQ(frame.at(13, 20), 0x00FFFFFEu);
  EXPECT_EQ(frame.at(14, 20), 0x00000000u);
  EXPECT_EQ(frame.at(15, 20), background);
}

TEST(DrawSprite, WhiteShowsWhatWasDrawnBeneath) {
  Bitmap32 emblem(4, 1);
  emblem.pixels = {0x000000FFu, transparent_white, transparent_white, 0x00FF0000u};
  std::array<Bitmap32, spr::count> pictures = store_with(std::move(emblem));
  pictures[0] = Bitmap32(4, 1);
  std::fill(pictures[0].pixels.begin(), pictures[0].pixels.end(), 0x00AAAAAAu);
  Bitmap32 frame = filled_frame();
  tbmp store(frame, std::move(pictures));
  store.draw_sprite(0, 100, 100);
  store.draw_sprite(probe, 100, 100);
  EXPECT_EQ(frame.at(100, 100), 0x000000FFu);
  EXPECT_EQ(frame.at(101, 100), 0x00AAAAAAu);
  EXPECT_EQ(frame.at(102, 100), 0x00AAAAAAu);
  EXPECT_EQ(frame.at(103, 100), 0x00FF0000u);
}

TEST(DrawSprite, DrawingTwiceEqualsDrawingOnceAndAllocatesNothing) {
  Bitmap32 sprite = numbered_picture(173, 168);
  for (int r = 0; r < 168; r += 3)
    for (int c = r % 7; c < 173; c += 5)
      sprite.at(c, r) = transparent_white;
  Bitmap32 once = filled_frame();
  Bitmap32 twice = filled_frame();
  tbmp store_once(once, store_with(sprite));
  tbmp store_twice(twice, store_with(sprite));
  store_once.draw_sprite(probe, -20, 330);
  AllocationCounter allocations;
  store_twice.draw_sprite(probe, -20, 330);
  store_twice.draw_sprite(probe, -20, 330);
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_EQ(once.pixels, twice.pixels);
}

TEST(SpriteStore, PicturesStillToComeAreTakenOnceWhenASpriteIsFirstWanted) {
  const Bitmap32 sprite = numbered_picture(44, 32);
  int taken = 0;
  Bitmap32 frame = filled_frame();
  tbmp store(frame, [&] {
    ++taken;
    return store_with(sprite);
  });
  EXPECT_EQ(taken, 0) << "made without the pictures";
  store.draw_sprite(probe, 10, 20);
  EXPECT_EQ(taken, 1);
  store.draw_sprite(probe, 30, 40);
  EXPECT_EQ(store.bitmap(probe).pixels, sprite.pixels);
  EXPECT_EQ(taken, 1);

  Bitmap32 expected = filled_frame();
  tbmp at_once(expected, store_with(sprite));
  at_once.draw_sprite(probe, 10, 20);
  at_once.draw_sprite(probe, 30, 40);
  EXPECT_EQ(frame.pixels, expected.pixels);

  Bitmap32 other = filled_frame();
  tbmp asked_first(other, [&] {
    ++taken;
    return store_with(sprite);
  });
  EXPECT_EQ(asked_first.bitmap(probe).width, 44) << "asking for a picture takes them too";
  EXPECT_EQ(taken, 2);
}

TEST(SpriteStore, LoadsTheTwentyEightPicturesOfTheirSizesFromTheCarriedData) {
  Bitmap32 frame = filled_frame();
  testing::internal::CaptureStderr();
  tbmp store(frame);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int i = 0; i < spr::count; ++i) {
    const Bitmap32& picture = store.bitmap(static_cast<uint8_t>(i));
    SCOPED_TRACE(sprite_names[i]);
    EXPECT_EQ(picture.width, sprite_sizes[i].width);
    EXPECT_EQ(picture.height, sprite_sizes[i].height);
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * picture.height);
    bool top_byte_zero = true;
    bool all_white = true;
    for (uint32_t p : picture.pixels) {
      top_byte_zero = top_byte_zero && (p >> 24) == 0;
      all_white = all_white && p == transparent_white;
    }
    EXPECT_TRUE(top_byte_zero);
    EXPECT_FALSE(all_white);  // an all-white picture is the stand-in for a broken one
  }
}

}  // namespace
}  // namespace veltoro
