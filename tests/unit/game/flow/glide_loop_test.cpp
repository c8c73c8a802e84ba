#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "game/flow/glide_step.h"
#include "support/frame_log.h"

namespace veltoro {
namespace {

constexpr int64_t hour_ms = 3'600'000;
constexpr int64_t day_ms = 86'400'000;

TEST(GlideStep, AbsoluteDifferenceModuloOneDay) {
  const struct {
    int64_t t0, t1;
    int32_t step;
  } cases[] = {
      {1000, 1000, 0},                       // composed within one clock tick
      {1000, 1016, 16},                      // an ordinary frame
      {1016, 1000, 16},                      // clock stepped back a little
      {10 * hour_ms, 9 * hour_ms, hour_ms},  // clock set back an hour
      {0, day_ms + 5, 5},                    // forward a whole day and a bit
      {day_ms - 1, 0, day_ms - 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(glide_step_ms(c.t0, c.t1), c.step) << c.t0 << " -> " << c.t1;
}

TEST(FirstTick, GlidesTheMainMenuInWhileTheBoardGoesToTheLowerLeft) {
  TestGame g;
  FrameLog log(g);
  ASSERT_TRUE(g.run_for(99));  // the start timer has not ticked yet: nothing shown, nothing heard
  EXPECT_EQ(g.platform.presents, 0);
  EXPECT_TRUE(g.platform.sounds.empty());

  g.start();
  ASSERT_FALSE(log.frames.empty());
  // The first frame: the board at its start place, everything else still outside the window.
  const Frame& first = log.frames.front();
  EXPECT_EQ(first.items[board_item], (Place{100, 50, true}));
  EXPECT_EQ(first.items[main], (Place{640, 450, true}));
  EXPECT_EQ(first.items[logo], (Place{-20, -56, true}));
  EXPECT_EQ(first.items[title], (Place{100, -107, true}));
  EXPECT_EQ(first.items[mark], (Place{400, -168, true}));
  EXPECT_EQ(first.items[options], (Place{640, 150, false}));

  // Ten virtual ms a frame: the main menu and the emblems arrive after 1000 ms, the board after
  // 2000 ms, shown by the final frame that follows the loop.
  EXPECT_EQ(log.first_at_rest(main, 320, 155), 100);
  EXPECT_EQ(log.first_at_rest(logo, 20, 220), 100);
  EXPECT_EQ(log.first_at_rest(title, 250, 30), 100);
  EXPECT_EQ(log.first_at_rest(mark, 0, 0), 100);
  EXPECT_EQ(log.first_at_rest(board_item, -200, 300), 200);
  EXPECT_EQ(g.platform.presents, 201);

  EXPECT_EQ(g.game.screen_state, screen::main_menu);
  EXPECT_FALSE(g.game.gliding);
  EXPECT_EQ(g.platform.cue_numbers(), std::vector<uint8_t>{4});
  EXPECT_FALSE(g.platform.timer_enabled(TimerId::uvodhry));
  EXPECT_TRUE(g.platform.timer_enabled(TimerId::polozka));

  // The start happens once (the demonstration match goes on redrawing the board meanwhile).
  ASSERT_TRUE(g.run_for(1000));
  EXPECT_EQ(cue_count(g.platform, 4), 1);
  EXPECT_EQ(g.game.screen_state, screen::main_menu);
}

TEST(GlideLoop, ItemsThatAllRestGetOneFinalFrame) {
  TestGame g;
  g.start();
  const int presents = g.platform.presents;
  const int64_t clock = g.platform.clock_ms;
  g.game.hra_zaciatok();  // already on the main menu: nothing moves
  EXPECT_EQ(g.platform.presents, presents + 1);
  EXPECT_EQ(g.platform.clock_ms, clock + g.platform.frame_cost_ms);
  EXPECT_EQ(cue_count(g.platform, 4), 2);
  EXPECT_EQ(g.platform.repaints, 0);
}

TEST(GlideLoop, AFrameMeasuredAtZeroMovesNothing) {
  TestGame g;
  g.start();
  FrameLog log(g);
  log.after_frame = [&](int frame) {
    if (frame == 30)
      g.platform.clock_ms -= g.platform.frame_cost_ms;  // this frame took no measurable time
  };
  g.game.hra_tabulka();
  ASSERT_GT(log.frames.size(), 32u);
  EXPECT_EQ(log.frames[31].items, log.frames[30].items);
  EXPECT_NE(log.frames[32].items, log.frames[31].items);
  EXPECT_TRUE(log.frames[31].items[main].moving);
  EXPECT_EQ(g.platform.presents, 201 + 202);  // one loop frame more than usual
  EXPECT_EQ(g.game.main_menu.x, 640);
  EXPECT_EQ(g.game.score_table.x, 5);
}

TEST(GlideLoop, AClockSetBackAnHourEndsEveryGlideWithThatFrame) {
  TestGame g;
  g.start();
  FrameLog log(g);
  log.after_frame = [&](int frame) {
    if (frame == 30)
      g.platform.clock_ms -= hour_ms + g.platform.frame_cost_ms;
  };
  g.game.hra_suboj();
  ASSERT_EQ(log.frames.size(), 32u);  // frames 0..30 in the loop, then the final one
  EXPECT_TRUE(log.frames[30].items[board_item].moving);
  const Frame& last = log.frames.back();
  for (int i = 0; i < item_count; ++i)
    EXPECT_FALSE(last.items[i].moving) << "item " << i;
  EXPECT_EQ(last.items[board_item], (Place{112, 30, false}));
  EXPECT_EQ(last.items[panel], (Place{-120, -130, false}));
  EXPECT_EQ(last.items[main], (Place{640, 450, false}));
  EXPECT_EQ(last.items[logo], (Place{-20, -56, false}));
}

TEST(GlideLoop, ATransitionInsideAGlideRetargetsFromWhereTheItemsAre) {
  TestGame g;
  g.start();
  FrameLog log(g);
  bool nested_ran = false;
  tpolozka menu_then;
  int presents_then = 0;
  int64_t clock_then = 0;
  KeyHook hook(g, [&] {
    menu_then = g.game.main_menu;
    presents_then = g.platform.presents;
    clock_then = g.platform.clock_ms;
    ASSERT_TRUE(g.game.gliding);
    g.game.hra_zaciatok();  // back to the main menu halfway into the high-score view
    nested_ran = true;
    EXPECT_TRUE(g.game.gliding);
    EXPECT_EQ(g.platform.presents, presents_then) << "the inner call must run no frames";
    EXPECT_EQ(g.game.screen_state, screen::main_menu);
  });
  log.after_frame = [&](int frame) {
    if (frame == 50)
      g.platform.queue_key_up(27);
  };
  g.game.hra_tabulka();
  ASSERT_TRUE(nested_ran);

  // The cue of the inner transition sounded at once, inside the running glide.
  ASSERT_EQ(g.platform.cue_numbers(), (std::vector<uint8_t>{4, 4, 4}));
  EXPECT_EQ(g.platform.sounds.back().at_ms, clock_then);

  // The main menu was on its way out; from frame 51 on it glides back in from where it was.
  ASSERT_TRUE(menu_then.moving());
  EXPECT_LT(menu_then.x, 640);
  EXPECT_GT(menu_then.x, 320);
  const tpolozka& turned = log.frames[51].glides[main];
  EXPECT_EQ(turned.start_x, menu_then.x);
  EXPECT_EQ(turned.start_y, menu_then.y);
  EXPECT_EQ(turned.target_x, 320);
  EXPECT_EQ(turned.target_y, 155);
  EXPECT_EQ(turned.duration, 1000);

  // The one loop carries on until the new targets are reached: the high-score menu, turned
  // halfway, needs its full 2000 ms to go back down.
  EXPECT_EQ(g.platform.presents, presents_then + 200 + 1);
  EXPECT_EQ(g.game.screen_state, screen::main_menu);
  EXPECT_FALSE(g.game.gliding);
  EXPECT_EQ(log.frames.back().items[main], (Place{320, 155, false}));
  EXPECT_EQ(log.frames.back().items[scores], (Place{200, 480, false}));
  EXPECT_EQ(log.frames.back().items[table], (Place{-630, 100, false}));
  EXPECT_EQ(log.frames.back().items[logo], (Place{20, 220, false}));
}

TEST(GlideLoop, ACloseRequestDuringAGlideEndsTheProcessWithTheTablesSaved) {
  TestGame g;
  g.start();
  FrameLog log(g);
  log.after_frame = [&](int frame) {
    if (frame == 50)
      g.platform.queue_close();
  };
  EXPECT_THROW(g.game.hra_tabulka(), ProcessEnded);
  EXPECT_TRUE(g.platform.ended);
  EXPECT_EQ(log.frames.size(), 51u) << "the glide must not resume after the close";
  EXPECT_FALSE(g.platform.timer_enabled(TimerId::polozka));
  ASSERT_TRUE(std::filesystem::exists(g.table_file));
  EXPECT_EQ(std::filesystem::file_size(g.table_file), 3213u);
}

// The name-entry screen with everything resting where the glide into it leaves the items.
void rest_as_on_name_entry(TestGame& g) {
  g.game.hra_tabulka();
  g.game.screen_state = screen::name_entry;
}

TEST(GlideLoop, OnNameEntryTheFinalFrameIsKeptBackAndTheEditedRowSaved) {
  for (uint8_t rank : {1, 4, 10}) {
    SCOPED_TRACE(static_cast<int>(rank));
    TestGame g;
    g.start();
    rest_as_on_name_entry(g);
    g.game.edit_row = rank;
    // Rows the final frame could not tell apart would hide a wrong band.
    for (int y = 0; y < frame_height; ++y) {
      for (int x = 0; x < frame_width; ++x)
        g.game.back_buffer.at(x, y) = static_cast<uint32_t>(y << 12 | x);
    }
    std::fill(g.game.row_strip.pixels.begin(), g.game.row_strip.pixels.end(), 0xFFFFFFFFu);
    const Bitmap32 shown_before = g.platform.shown;
    const int presents = g.platform.presents;
    const int repaints = g.platform.repaints;

    g.game.pobez();

    EXPECT_EQ(g.platform.presents, presents);
    EXPECT_EQ(g.platform.repaints, repaints + 1);
    EXPECT_EQ(g.platform.shown.pixels, shown_before.pixels);
    const int first = g.game.score_table.y - 26 + rank * 30;
    for (int k = 0; k < 30; ++k) {
      const uint32_t* strip = g.game.row_strip.row(k);
      const uint32_t* frame = g.game.back_buffer.row(first + k);
      ASSERT_TRUE(std::equal(strip, strip + frame_width, frame)) << "strip row " << k;
    }
  }
}

TEST(GlideLoop, TheScreenAtTheEndOfTheLoopDecidesAboutTheNameEntryBand) {
  TestGame g;
  g.start();
  FrameLog log(g);
  // A handler inside the glide turns it into the glide into name entry.
  KeyHook hook(g, [&] {
    g.game.edit_row = 2;
    g.game.edit_field = +1;  // a first name under edit, the caret alone
    g.game.edit_entry.names[+1].assign("|");
    g.game.edit_cursor = 1;
    g.game.screen_state = screen::name_entry;
    g.game.pobez();
  });
  log.after_frame = [&](int frame) {
    if (frame == 10)
      g.platform.queue_key_up(13);
  };
  const int repaints = g.platform.repaints;
  g.game.hra_tabulka();
  EXPECT_EQ(log.frames.size(), 200u) << "the loop's frames, and no final one";
  EXPECT_EQ(g.platform.repaints, repaints + 1);
  EXPECT_EQ(cue_count(g.platform, 4), 3);
}

}  // namespace
}  // namespace veltoro
