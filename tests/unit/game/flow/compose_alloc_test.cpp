#include <gtest/gtest.h>

#include <string>

#include "support/alloc_counter.h"
#include "support/heavy_frames.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

using drawing_test::set_up_heaviest;
using drawing_test::set_up_match;

struct FrameCase {
  const char* name;
  void (*set_up)(Tvel&);
};

TEST(CompositionAllocations, NoHeapAllocationPerFrameAfterTheFirst) {
  const FrameCase cases[] = {{"heaviest", set_up_heaviest}, {"match", set_up_match}};
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame g;
    c.set_up(g.game);
    g.game.prekresli(true);  // the first frame fills the glyph cache
    AllocationCounter counter;
    for (int frame = 0; frame < 20; ++frame) {
      // Moving the windows a little, as a glide does between frames.
      g.game.options_menu.x += 1;
      g.game.match_panel.y += 1;
      g.game.score_table.x -= 1;
      g.game.prekresli(true);
    }
    EXPECT_EQ(counter.count(), 0);
  }
}

}  // namespace
}  // namespace veltoro
