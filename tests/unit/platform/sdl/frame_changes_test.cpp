#include "platform/sdl/frame_changes.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltoro {
namespace {

Bitmap32 plain_frame() {
  Bitmap32 frame(frame_width, frame_height);
  for (int y = 0; y < frame_height; ++y)
    for (int x = 0; x < frame_width; ++x)
      frame.at(x, y) = static_cast<uint32_t>(x * 7 + y * 13);
  return frame;
}

// Every pixel where the two differ lies in one of the parts, and every part lies in the frame.
void expect_parts_cover_the_changes(const Bitmap32& before, const Bitmap32& after,
                                    const std::vector<SDL_Rect>& parts) {
  for (const SDL_Rect& part : parts) {
    EXPECT_GE(part.x, 0);
    EXPECT_GE(part.y, 0);
    EXPECT_LE(part.x + part.w, after.width);
    EXPECT_LE(part.y + part.h, after.height);
  }
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x) {
      if (before.at(x, y) == after.at(x, y))
        continue;
      bool covered = false;
      for (const SDL_Rect& part : parts)
        covered =
            covered || (x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h);
      ASSERT_TRUE(covered) << "changed pixel (" << x << ", " << y << ") is in no part";
    }
}

// A frame changed everywhere: every band whole.
std::vector<SDL_Rect> whole_frame_bands() {
  std::vector<SDL_Rect> bands;
  for (int y = 0; y < frame_height; y += change_band_rows)
    bands.push_back({0, y, frame_width, change_band_rows});
  return bands;
}

TEST(FrameChanges, AnUnchangedFrameHasNoParts) {
  const Bitmap32 frame = plain_frame();
  std::vector<SDL_Rect> parts{{1, 2, 3, 4}};
  changed_parts(frame, frame, parts);
  EXPECT_TRUE(parts.empty());
}

TEST(FrameChanges, EachBandGivesTheTightBoxOfItsChanges) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> changed;  // filled rectangles that change
    std::vector<SDL_Rect> parts;    // what comes out
  };
  for (const Case& c : std::initializer_list<Case>{
           {"one pixel", {{5, 7, 1, 1}}, {{5, 7, 1, 1}}},
           {"a stone in one band", {{100, 33, 44, 10}}, {{100, 33, 44, 10}}},
           {"a stone across two bands",
            {{100, 40, 44, 32}},
            {{100, 40, 44, 8}, {100, 48, 44, 16}, {100, 64, 44, 8}}},
           {"two stones in one band join", {{10, 0, 4, 2}, {600, 5, 8, 3}}, {{10, 0, 598, 8}}},
           {"the corners", {{0, 0, 1, 1}, {639, 479, 1, 1}}, {{0, 0, 1, 1}, {639, 479, 1, 1}}},
           {"the whole frame", {{0, 0, 640, 480}}, whole_frame_bands()},
       }) {
    SCOPED_TRACE(c.what);
    const Bitmap32 before = plain_frame();
    Bitmap32 after = before;
    for (const SDL_Rect& r : c.changed)
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
          after.at(x, y) ^= 0x00FF00FFu;
    std::vector<SDL_Rect> parts;
    changed_parts(before, after, parts);
    expect_parts_cover_the_changes(before, after, parts);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].x, c.parts[i].x) << i;
      EXPECT_EQ(parts[i].y, c.parts[i].y) << i;
      EXPECT_EQ(parts[i].w, c.parts[i].w) << i;
      EXPECT_EQ(parts[i].h, c.parts[i].h) << i;
    }
  }
}

TEST(FrameChanges, APictureOfAnotherSizeIsChangedWhole) {
  const Bitmap32 before(0, 0);
  const Bitmap32 after = plain_frame();
  std::vector<SDL_Rect> parts;
  changed_parts(before, after, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].w, frame_width);
  EXPECT_EQ(parts[0].h, frame_height);
}

}  // namespace
}  // namespace veltoro
