// The pad's buttons as key releases and the stick's steps with their re-arming.
#include "core/pad/pad_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltoro {
namespace {

TEST(PadMenuKeys, EachButtonGivesItsKeyboardKey) {
  struct mapping {
    pad_button button;
    uint16_t key;
  };
  const mapping table[] = {
      {pad_button::up, vk::up},     {pad_button::down, vk::down},
      {pad_button::left, vk::left}, {pad_button::right, vk::right},
      {pad_button::a, vk::enter},   {pad_button::start, vk::enter},
      {pad_button::b, vk::escape},  {pad_button::back, vk::escape},
  };
  for (const mapping& m : table) {
    EXPECT_EQ(pad_menu_key(m.button), (KeyRelease{m.key, 0}))
        << "button " << static_cast<int>(m.button);
  }
}

// The steps of one axis moved through the given positions.
std::vector<int> steps(std::initializer_list<int> positions) {
  stick_axis axis;
  std::vector<int> made;
  for (int position : positions)
    made.push_back(axis.move(position));
  return made;
}

TEST(StickAxis, StepsPastHalfWayAndRearmsInsideAQuarter) {
  struct run {
    const char* what;
    std::initializer_list<int> positions;
    std::vector<int> expected;
  };
  const run runs[] = {
      {"resting and small moves make no step", {0, 3000, -8000, 16383, -16383}, {0, 0, 0, 0, 0}},
      {"past half way steps once", {20000, 32767, 30000}, {1, 0, 0}},
      {"exactly half way steps", {16384, -16384}, {1, 0}},
      {"up and left are negative", {-32768}, {-1}},
      {"back between a quarter and a half does not re-arm", {20000, 10000, 20000}, {1, 0, 0}},
      {"inside a quarter re-arms", {20000, 8191, 20000}, {1, 0, 1}},
      {"a quarter exactly does not re-arm", {20000, 8192, 20000}, {1, 0, 0}},
      {"pushed straight across steps the other way after re-arming",
       {20000, 0, -20000},
       {1, 0, -1}},
      {"pushed across in one move steps no more", {20000, -20000}, {1, 0}},
  };
  for (const run& r : runs)
    EXPECT_EQ(steps(r.positions), r.expected) << r.what;
}

}  // namespace
}  // namespace veltoro
