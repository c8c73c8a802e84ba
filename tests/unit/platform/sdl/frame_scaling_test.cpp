#include "platform/sdl/frame_scaling.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace veltoro {
namespace {

TEST(FrameScaling, TheFittedViewIsTheLargestWholeScaleCentred) {
  struct Case {
    int width, height;
    FrameView expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {640, 480, {1, 0, 0}},
           {1279, 959, {1, 319, 239}},
           {1280, 960, {2, 0, 0}},
           {1920, 1080, {2, 320, 60}},  // the height decides
           {2000, 1000, {2, 360, 20}},
           {2560, 1440, {3, 320, 0}},
           {3840, 2160, {4, 640, 120}},  // 4K: 2560 x 1920
           {1366, 768, {1, 363, 144}},
           {5120, 2880, {6, 640, 0}},  // beyond --scale's range: the screen decides
           {600, 400, {1, 0, 0}},      // smaller than the frame: top-left, clipped
       }) {
    const FrameView got = fitted_view(c.width, c.height);
    EXPECT_EQ(got.scale, c.expected.scale) << c.width << "x" << c.height;
    EXPECT_EQ(got.left, c.expected.left) << c.width << "x" << c.height;
    EXPECT_EQ(got.top, c.expected.top) << c.width << "x" << c.height;
  }
}

TEST(FrameScaling, FullScreenTakesTheWholeScaleUnlessAQuarterOfTheScreenIsLeftUnused) {
  struct Case {
    int width, height;
    FullScreenFit fit;
    FrameView expected;
  };
  using enum FullScreenFit;
  for (const Case& c : std::initializer_list<Case>{
           {1366, 768, automatic, {2, 171, 0, 1024, 768}},  // 1x would cover 29 %
           {1366, 768, sharp, {1, 363, 144, 640, 480}},
           {1920, 1080, automatic, {3, 240, 0, 1440, 1080}},  // 2x would cover 59 %
           {1920, 1080, fit, {3, 240, 0, 1440, 1080}},
           {1280, 1024, automatic, {2, 0, 32, 1280, 960}},    // 94 %: sharp
           {1280, 1024, fit, {2, 0, 32, 1280, 960}},          // a whole scale fits exactly
           {2560, 1440, automatic, {3, 320, 0, 1920, 1440}},  // exactly 75 % used: sharp
           {3840, 2160, automatic, {5, 480, 0, 2880, 2160}},
           {1440, 900, automatic, {2, 120, 0, 1200, 900}},
           {1000, 2000, automatic, {2, 0, 625, 1000, 750}},  // a portrait screen: the width decides
           {640, 480, automatic, {1, 0, 0, 640, 480}},
           {600, 400, fit, {1, 0, 0, 640, 480}},  // smaller than the frame: as the sharp view
       }) {
    const FrameView got = full_screen_view(c.width, c.height, c.fit);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(got.scale, c.expected.scale) << what;
    EXPECT_EQ(got.left, c.expected.left) << what;
    EXPECT_EQ(got.top, c.expected.top) << what;
    EXPECT_EQ(got.width, c.expected.width) << what;
    EXPECT_EQ(got.height, c.expected.height) << what;
    EXPECT_EQ(got.smooth(), got.width != frame_width * got.scale) << what;
  }
}

TEST(FrameScaling, ALargerScaleThanTheScreenHoldsShrinksToTheLargestThatFits) {
  struct Case {
    int asked, width, height, across, down, expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {2, 1366, 768, 2, 21, 1},  // a laptop with a title bar: 960 + 21 > 768
           {2, 1600, 900, 0, 0, 1},
           {2, 1920, 1080, 2, 21, 2},
           {4, 1920, 1080, 2, 21, 2},
           {3, 1920, 1440, 0, 0, 3},   // exactly the screen, without a frame
           {3, 1920, 1440, 2, 21, 2},  // with one, not
           {1, 600, 400, 0, 0, 1},     // never below 1
           {4, 2600, 2000, 2, 21, 4},
       }) {
    EXPECT_EQ(fitting_scale(c.asked, c.width, c.height, c.across, c.down), c.expected)
        << c.asked << " on " << c.width << "x" << c.height;
  }
}

TEST(FrameScaling, ADisplaysDpiGivesTheNearestWholeScaleFromOneToFour) {
  struct Case {
    float dpi;
    int expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {96, 1},   // 100 %
           {120, 1},  // 125 %
           {143, 1},
           {144, 2},  // 150 %: half way rounds up
           {168, 2},  // 175 %
           {192, 2},  // 200 %
           {239, 2},
           {240, 3},  // 250 %
           {288, 3},  // 300 %
           {336, 4},  // 350 %
           {480, 4},  // 500 %: no larger than --scale allows
           {72, 1},   // below 100 %: never below 1
           {0, 1},    // none known
           {-96, 1},
           {1e30f, 4},
           {std::numeric_limits<float>::quiet_NaN(), 1},
       }) {
    EXPECT_EQ(scale_for_dpi(c.dpi), c.expected) << c.dpi;
  }
}

TEST(FrameScaling, WindowPixelsOfASmoothedViewMapBackInProportion) {
  struct Case {
    int window, edge, shown, frame, expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {171, 171, 1024, 640, 0},
           {172, 171, 1024, 640, 0},
           {173, 171, 1024, 640, 1},
           {1194, 171, 1024, 640, 639},
           {1195, 171, 1024, 640, 640},
           {170, 171, 1024, 640, -1},
           {0, 171, 1024, 640, -107},
           {767, 0, 768, 480, 479},
           {768, 0, 768, 480, 480},
       }) {
    EXPECT_EQ(frame_coordinate(c.window, c.edge, c.shown, c.frame), c.expected)
        << c.window << " from " << c.edge << ", " << c.frame << " shown as " << c.shown;
  }
}

TEST(FrameScaling, WindowPixelsMapBackToTheFramePixelTheyShow) {
  struct Case {
    int window, edge, scale, expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 0, 1, 0},      {639, 0, 1, 639},  {640, 0, 1, 640}, {-1, 0, 1, -1},
           {0, 0, 2, 0},      {1, 0, 2, 0},      {2, 0, 2, 1},     {1279, 0, 2, 639},
           {1280, 0, 2, 640}, {960, 0, 2, 480},  {961, 0, 2, 480}, {359, 360, 2, -1},
           {358, 360, 2, -1}, {357, 360, 2, -2}, {360, 360, 2, 0}, {1639, 360, 2, 639},
           {11, 0, 4, 2},     {2559, 0, 4, 639}, {-1, 0, 3, -1},   {-3, 0, 3, -1},
           {-4, 0, 3, -2},
       }) {
    EXPECT_EQ(frame_coordinate(c.window, c.edge, c.scale), c.expected)
        << c.window << " from " << c.edge << " at " << c.scale;
  }
}

TEST(FrameScaling, AnEnlargedRowRepeatsEachPixelAndStopsAtTheCount) {
  const std::vector<uint32_t> row = {0x111111, 0x222222, 0x333333};
  struct Case {
    int scale, count;
    std::vector<uint32_t> expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {1, 3, {0x111111, 0x222222, 0x333333}},
           {2, 6, {0x111111, 0x111111, 0x222222, 0x222222, 0x333333, 0x333333}},
           {2, 3, {0x111111, 0x111111, 0x222222}},
           {3, 7, {0x111111, 0x111111, 0x111111, 0x222222, 0x222222, 0x222222, 0x333333}},
           {4, 2, {0x111111, 0x111111}},
           {5,
            11,
            {0x111111, 0x111111, 0x111111, 0x111111, 0x111111, 0x222222, 0x222222, 0x222222,
             0x222222, 0x222222, 0x333333}},
       }) {
    std::vector<uint32_t> out(c.expected.size() + 1, 0xDEAD);
    enlarge_row(row.data(), c.scale, out.data(), c.count);
    EXPECT_EQ(std::vector<uint32_t>(out.begin(), out.begin() + c.count), c.expected)
        << "scale " << c.scale << ", " << c.count;
    EXPECT_EQ(out[static_cast<std::size_t>(c.count)], 0xDEADu) << "nothing past the count";
  }
}

}  // namespace
}  // namespace veltoro
