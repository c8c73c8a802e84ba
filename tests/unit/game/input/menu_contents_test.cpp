#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/screen_input.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

struct Line {
  std::string text;
  uint32_t colour;
  bool operator==(const Line&) const = default;
};

std::vector<Line> lines_of(const tokno& w) {
  std::vector<Line> out;
  for (const ttext& t : w.lines)
    out.push_back({t.text, t.colour});
  return out;
}

TEST(MenuContents, TheFourWindowsAsBuiltAtStartUp) {
  TestGame g;
  Tvel& game = g.game;
  EXPECT_EQ(lines_of(game.main_menu), (std::vector<Line>{{"Wanna plaY", colour_black},
                                                         {"    OptionS", colour_black},
                                                         {"High scoreS", colour_black},
                                                         {"  Quit to OS", colour_black}}));
  EXPECT_EQ(lines_of(game.options_menu),
            (std::vector<Line>{{"  To menU", colour_black}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}));
  EXPECT_EQ(lines_of(game.scores_menu),
            (std::vector<Line>{{"", 0}, {"To menU", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}));
  const std::vector<Line> panel = {{"", 0},
                                   {"", 0},
                                   {"", 0},
                                   {"       1: 1000", colour_green},
                                   {"       2: 1000", colour_black},
                                   {"", 0},
                                   {"      Leave gamE", colour_black}};
  EXPECT_EQ(lines_of(game.match_panel), panel);
  for (const tokno* w :
       {static_cast<const tokno*>(&game.main_menu), static_cast<const tokno*>(&game.options_menu),
        static_cast<const tokno*>(&game.scores_menu),
        static_cast<const tokno*>(&game.match_panel)}) {
    EXPECT_FALSE(w->marker_shown);
    EXPECT_EQ(w->marker_line, 1);
    EXPECT_EQ(w->sprite, spr::menu);
  }

  // The match start builds the panel again, identically, whatever happened to it.
  game.match_panel.lines[3].text = "       1: 1234+5";
  game.match_panel.lines[4].colour = colour_red;
  game.match_panel.marker_shown = true;
  game.match_panel.marker_line = 4;
  game.fill_match_panel_lines();
  EXPECT_EQ(lines_of(game.match_panel), panel);
  EXPECT_FALSE(game.match_panel.marker_shown);
  EXPECT_EQ(game.match_panel.marker_line, 1);
}

TEST(MenuContents, SetLinesCopiesTheLinesAndTheMarker) {
  tokno w;
  std::vector<ttext> source = {make_line("one", colour_red), make_line("two", colour_black)};
  w.set_lines(source, true, 7);
  source[0].text = "changed";
  ASSERT_EQ(w.lines.size(), 2u);
  EXPECT_EQ(w.lines[0].text, "one");
  EXPECT_EQ(w.lines[0].colour, colour_red);
  EXPECT_TRUE(w.marker_shown);
  EXPECT_EQ(w.marker_line, 7);
  w.set_lines({}, false, 1);
  EXPECT_TRUE(w.lines.empty());
}

// The responder of each screen reads the same table of lines the window was filled from: one
// action per line shown, whatever the number of lines.
TEST(MenuContents, EveryScreensResponderHasAnActionForEachLineOfItsWindow) {
  TestGame g;
  for (const screen s : {screen::main_menu, screen::high_scores, screen::options, screen::match,
                         screen::match_over}) {
    SCOPED_TRACE(int(s));
    const screen_input* input = input_of(s);
    ASSERT_NE(input, nullptr);
    const tokno* window = input->window(g.game);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(input->lines.size(), window->lines.size());
    for (std::size_t i = 0; i < window->lines.size(); ++i) {
      if (s != screen::options && s != screen::high_scores) {  // filled in before every frame
        EXPECT_EQ(window->lines[i].text, input->lines[i].text) << "line " << i;
      }
    }
    EXPECT_EQ(line_action_of(*input, static_cast<int32_t>(window->lines.size())),
              line_action::none);
  }
  // The panel's last line leaves as Esc does: the match is dropped, or goes on to the result.
  EXPECT_EQ(line_action_of(*input_of(screen::match), 6), line_action::to_main_menu);
  EXPECT_EQ(line_action_of(*input_of(screen::match_over), 6), line_action::finish_match);
  EXPECT_EQ(line_action_of(*input_of(screen::match), 3), line_action::none);
  EXPECT_EQ(input_of(screen::transition), nullptr);
}

}  // namespace
}  // namespace veltoro
