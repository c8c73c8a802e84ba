#include "platform/sdl/frame_scaling.h"

#include <gtest/gtest.h>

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
