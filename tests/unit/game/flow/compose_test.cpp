#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/probe_frame.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

using drawing_test::probe_colour;
using drawing_test::solid_pictures;
using drawing_test::sprite_pictures;
using drawing_test::use_pictures;

uint32_t darkened(uint32_t p) {
  const auto d = [](uint32_t v) { return (7 * v + 4) / 10; };
  return d((p >> 16) & 0xFF) << 16 | d((p >> 8) & 0xFF) << 8 | d(p & 0xFF);
}

// A game whose sprites are solid blocks of their probe colours.
struct Composition : ::testing::Test {
  TestGame g;
  Tvel& game = g.game;
  Composition() { use_pictures(game, solid_pictures()); }
  uint32_t pixel(int x, int y) const { return game.back_buffer.at(x, y); }
};

TEST_F(Composition, AtTheStartUpPlacesOnlyBackgroundAndBoardAreSeen) {
  game.prekresli(false);
  std::set<uint32_t> allowed = {probe_colour(spr::poz_rozm), probe_colour(spr::doska)};
  for (int k = 0; k < 8; ++k)
    allowed.insert(probe_colour(spr::stone_large + k));
  std::set<uint32_t> seen(game.back_buffer.pixels.begin(), game.back_buffer.pixels.end());
  for (uint32_t colour : seen)
    EXPECT_TRUE(allowed.count(colour)) << std::hex << colour;
  EXPECT_EQ(pixel(99, 49), probe_colour(spr::poz_rozm));
  EXPECT_EQ(pixel(100, 50), probe_colour(spr::doska));
}

TEST_F(Composition, PresentingOnlyWhenAsked) {
  const int before = g.platform.presents;
  game.prekresli(false);
  EXPECT_EQ(g.platform.presents, before);
  EXPECT_FALSE(g.platform.shown.pixels == game.back_buffer.pixels);
  game.prekresli(true);
  EXPECT_EQ(g.platform.presents, before + 1);
  EXPECT_TRUE(g.platform.shown.pixels == game.back_buffer.pixels);
}

// ---- Visibility limits ----

// Whether a window's drawing ran in the last frame: every window drawing sets the canvas to
// regular, height 35 first, which the test sets apart from before each frame.
struct Limits : Composition {
  Limits() { game.screen_state = screen::match_over; }  // no window drawn on top
  bool window_drawn() {
    game.canvas->set_font_height(21);
    game.canvas->set_bold(true);
    game.prekresli(false);
    return game.canvas->font_height() == 35 && !game.canvas->bold();
  }
};

TEST_F(Limits, NothingButTheBoardAtTheHiddenPlaces) {
  EXPECT_FALSE(window_drawn());
}

TEST_F(Limits, MenusAtX639AreDrawnAt640Not) {
  const uint32_t frame = probe_colour(spr::menu);
  for (tokno* menu : {&game.options_menu, &game.main_menu}) {
    const int32_t rest = menu->x;
    menu->y = 100;
    menu->x = 639;
    EXPECT_TRUE(window_drawn());
    EXPECT_EQ(pixel(639, 200), frame);
    menu->x = 640;
    EXPECT_FALSE(window_drawn());
    EXPECT_NE(pixel(639, 200), frame);
    menu->x = rest;
  }
}

TEST_F(Limits, PanelAtYMinus285IsDrawnAtMinus286Not) {
  game.match_panel.x = 50;
  game.match_panel.y = -285;
  EXPECT_TRUE(window_drawn());
  EXPECT_EQ(pixel(100, 0), probe_colour(spr::menu));  // its bottom row
  game.match_panel.y = -286;
  EXPECT_FALSE(window_drawn());
  EXPECT_NE(pixel(100, 0), probe_colour(spr::menu));
}

TEST_F(Limits, ScoresMenuAtY479IsDrawnAt480Not) {
  game.scores_menu.y = 479;
  EXPECT_TRUE(window_drawn());
  EXPECT_EQ(pixel(300, 479), probe_colour(spr::menu));
  game.scores_menu.y = 480;
  EXPECT_FALSE(window_drawn());
}

TEST_F(Limits, HighScoreWindowAtXMinus629IsDrawnAtMinus630Not) {
  game.score_table.y = 100;
  game.score_table.x = -629;
  game.prekresli(false);
  EXPECT_EQ(pixel(0, 150), darkened(probe_colour(spr::poz_rozm)));
  EXPECT_EQ(pixel(1, 150), darkened(probe_colour(spr::poz_rozm)));
  EXPECT_EQ(pixel(2, 150), probe_colour(spr::poz_rozm));
  // At -630 its last column would still reach column 0; the frame leaves it out.
  game.score_table.x = -630;
  game.prekresli(false);
  EXPECT_EQ(pixel(0, 150), probe_colour(spr::poz_rozm));
}

// ---- Stacking order ----

enum Window { options, panel, scores, main_menu, table };

TEST_F(Composition, StackingOrderOnEveryScreen) {
  // Each menu window gets a frame picture of its own colour, so overlaps show which lies on top.
  sprite_pictures pictures = solid_pictures();
  const uint8_t frame_of[] = {0, 1, 2, 3};  // options, panel, scores, main menu
  for (uint8_t k : frame_of) {
    pictures[k] = Bitmap32(315, 286);
    std::fill(pictures[k].pixels.begin(), pictures[k].pixels.end(), probe_colour(k));
  }
  use_pictures(game, std::move(pictures));
  game.board.x = -5000;  // out of the way (its stones use the same sprites)
  tokno* menus[] = {&game.options_menu, &game.match_panel, &game.scores_menu, &game.main_menu};
  for (int w = 0; w < 4; ++w)
    menus[w]->sprite = frame_of[w];

  // From the bottom up, as each screen must stack them.
  const std::vector<Window> stacks[7] = {
      {options, panel, scores, table, main_menu},  // 0 main menu
      {options, panel, main_menu, table, scores},  // 1 high-score view
      {panel, scores, main_menu, table, options},  // 2 options
      {options, scores, main_menu, table, panel},  // 3 match
      {options, panel, scores, main_menu, table},  // 4 match over
      {options, panel, scores, main_menu, table},  // 5 name entry
      {options, panel, scores, main_menu, table},  // 6 a transition
  };
  for (uint8_t s = 0; s <= 6; ++s) {
    SCOPED_TRACE(::testing::Message() << "screen " << int(s));
    game.screen_state = static_cast<screen>(s);
    // A staircase in stacking order: the corner of step i lies inside every earlier step only,
    // so it shows step i's own colour exactly when step i lies above all earlier ones.
    const std::vector<Window>& stack = stacks[s];
    for (std::size_t i = 0; i < stack.size(); ++i) {
      tpolozka& item = stack[i] == table ? static_cast<tpolozka&>(game.score_table)
                                         : static_cast<tpolozka&>(*menus[stack[i]]);
      item.x = 20 + 30 * static_cast<int>(i);
      item.y = 20 + 30 * static_cast<int>(i);
    }
    game.prekresli(false);
    uint32_t below = probe_colour(spr::poz_rozm);
    for (std::size_t i = 0; i < stack.size(); ++i) {
      const int corner = 22 + 30 * static_cast<int>(i);
      const uint32_t expected = stack[i] == table ? darkened(below) : probe_colour(stack[i]);
      EXPECT_EQ(pixel(corner, corner), expected) << "step " << i;
      below = expected;
    }
  }
}

// ---- Texts and colours written by every frame ----

TEST_F(Composition, SettingLinesFollowTheSettingsOnEveryFrame) {
  const char* kinds[] = {"HumaN", "RookiE", "BeginneR", "IntermediatE", "ExperT"};
  const char* colours[] = {"BlacK", "BluE", "ReD", "MagentA", "GreeN", "CyaN", "YelloW", "WhitE"};
  const char* tables[] = {"  PeoplE", "  RookiE", "  BeginneR", "  IntermediatE", "  ExperT"};
  for (uint8_t k = 0; k < 5; ++k) {
    game.player1_kind = k;
    game.player2_kind = static_cast<uint8_t>(4 - k);
    game.shown_table = k;
    game.prekresli(false);  // the options menu is off screen: its lines change all the same
    EXPECT_EQ(game.options_menu.lines[1].text, std::string("1. ") + kinds[k]);
    EXPECT_EQ(game.options_menu.lines[3].text, std::string("2. ") + kinds[4 - k]);
    EXPECT_EQ(game.scores_menu.lines[0].text, tables[k]);
  }
  for (uint8_t c = 0; c < 8; ++c) {
    game.player1_colour = c;
    game.player2_colour = static_cast<uint8_t>((c + 3) % 8);
    game.prekresli(false);
    EXPECT_EQ(game.options_menu.lines[2].text, colours[c]);
    EXPECT_EQ(game.options_menu.lines[4].text, colours[(c + 3) % 8]);
  }
  // A value outside its table leaves the line as it was.
  game.player1_kind = 5;
  game.player2_colour = 8;
  game.shown_table = 200;
  game.prekresli(false);
  EXPECT_EQ(game.options_menu.lines[1].text, "1. ExperT");
  EXPECT_EQ(game.options_menu.lines[4].text, "ReD");
  EXPECT_EQ(game.scores_menu.lines[0].text, "  ExperT");
  // The other lines keep their built texts.
  EXPECT_EQ(game.options_menu.lines[0].text, "  To menU");
  EXPECT_EQ(game.scores_menu.lines[1].text, "To menU");
}

TEST_F(Composition, TheScoreLineOfTheSideToMoveIsGreenWhateverTheMouseDid) {
  for (side_t s : {side_t{+1}, side_t{-1}}) {
    game.side_to_move = s;
    game.match_panel.lines[3].colour = colour_red;  // as if the pointer lay over them
    game.match_panel.lines[4].colour = colour_red;
    game.match_panel.lines[6].colour = colour_red;
    game.prekresli(false);
    EXPECT_EQ(game.match_panel.lines[3].colour, s > 0 ? colour_green : colour_black);
    EXPECT_EQ(game.match_panel.lines[4].colour, s > 0 ? colour_black : colour_green);
    EXPECT_EQ(game.match_panel.lines[6].colour, colour_red);  // not a score line
  }
}

}  // namespace
}  // namespace veltoro
