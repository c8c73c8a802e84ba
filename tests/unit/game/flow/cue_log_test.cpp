#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/frame_log.h"

namespace veltoro {
namespace {

// The centre of line i of a menu window as it stands now: the frame is 286 high and split into
// lines + 2 bands, the first line in the second band; lines are picked from x + 20 to x + 290.
struct Point {
  int x, y;
};
Point line_centre(const tokno& menu, int i) {
  const int bands = static_cast<int>(menu.lines.size()) + 2;
  return {menu.x + 150, menu.y + (2 * i + 3) * 286 / (2 * bands)};
}

// One step of a scripted session: what the player does and the cues it must add to the log,
// each with whether it held the game until it had finished.
struct Cue {
  uint8_t n;
  bool waited;
  bool operator==(const Cue&) const = default;
};
struct Step {
  std::string what;
  enum { move, click } action;
  tokno Tvel::*menu;  // the window the pointer goes to (nullptr: off every window)
  int line;
  std::vector<Cue> cues;
  screen screen_after;
};

std::vector<Cue> cues_since(const HeadlessPlatform& p, std::size_t from) {
  std::vector<Cue> out;
  for (std::size_t i = from; i < p.sounds.size(); ++i)
    out.push_back({p.sounds[i].cue, p.sounds[i].waited});
  return out;
}

TEST(CueLog, AScriptedMenuSessionSoundsAsTheCueTableSays) {
  TestGame g;
  g.start();
  ASSERT_EQ(cues_since(g.platform, 0), (std::vector<Cue>{{4, false}}));

  // The demonstration match behind the main menu plays for a while without a sound.
  ASSERT_TRUE(g.run_for(5000));
  ASSERT_EQ(cues_since(g.platform, 0), (std::vector<Cue>{{4, false}}));

  const Cue pointer{1, false}, activate{5, true}, glide{4, false};
  const std::vector<Step> session = {
      {"onto Wanna plaY", Step::move, &Tvel::main_menu, 0, {pointer}, screen::main_menu},
      {"along the same line", Step::move, &Tvel::main_menu, 0, {}, screen::main_menu},
      {"onto OptionS", Step::move, &Tvel::main_menu, 1, {pointer}, screen::main_menu},
      {"off the menu", Step::move, nullptr, 0, {}, screen::main_menu},
      {"back onto OptionS", Step::move, &Tvel::main_menu, 1, {pointer}, screen::main_menu},
      {"choose OptionS", Step::click, &Tvel::main_menu, 1, {activate, glide}, screen::options},
      {"onto To menU", Step::move, &Tvel::options_menu, 0, {pointer}, screen::options},
      {"choose To menU", Step::click, &Tvel::options_menu, 0, {activate, glide}, screen::main_menu},
      {"onto High scoreS", Step::move, &Tvel::main_menu, 2, {pointer}, screen::main_menu},
      {"choose High scoreS",
       Step::click,
       &Tvel::main_menu,
       2,
       {activate, glide},
       screen::high_scores},
  };
  for (const Step& step : session) {
    SCOPED_TRACE(step.what);
    const Point at = step.menu != nullptr ? line_centre(g.game.*step.menu, step.line) : Point{5, 5};
    const std::size_t before = g.platform.sounds.size();
    if (step.action == Step::move) {
      g.platform.queue_mouse_move(at.x, at.y);
    } else {
      g.platform.queue_mouse_down(at.x, at.y);
      g.platform.queue_mouse_up(at.x, at.y);
    }
    ASSERT_TRUE(g.platform.pump());
    EXPECT_EQ(cues_since(g.platform, before), step.cues);
    EXPECT_EQ(g.game.screen_state, step.screen_after);
    if (step.action == Step::click) {
      // The glide starts only once the activation cue has played to its end.
      ASSERT_EQ(g.platform.sounds.size(), before + 2);
      EXPECT_EQ(g.platform.sounds[before + 1].at_ms, g.platform.sounds[before].at_ms + 90);
    }
  }
}

TEST(CueLog, APointerCueDuringAGlideCutsInAtOnce) {
  TestGame g;
  g.start();
  FrameLog log(g);
  // Halfway into the options, the pointer comes onto the options menu's first line where that
  // window is at that moment.
  log.after_frame = [&](int frame) {
    if (frame != 60)
      return;
    const Point at = line_centre(g.game.options_menu, 0);
    g.platform.queue_mouse_move(at.x, at.y);
  };
  g.game.hra_nastavenia();
  ASSERT_GE(g.platform.sounds.size(), 3u);
  const auto& s = g.platform.sounds;
  EXPECT_EQ(s[1].cue, 4);
  EXPECT_EQ(s[2].cue, 1);
  EXPECT_EQ(s[2].at_ms, log.frames[60].clock_ms);
  EXPECT_EQ(s.size(), 3u);
}

}  // namespace
}  // namespace veltoro
