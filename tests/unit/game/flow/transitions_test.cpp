#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "support/frame_log.h"

namespace veltoro {
namespace {

// One cell of the glide table: where a transition sends an item and in how long; none for an
// item the transition leaves alone.
struct Target {
  int32_t x = 0;
  int32_t y = 0;
  int32_t ms = 0;
};
using GlideColumn = std::array<std::optional<Target>, item_count>;

// The glide table, one column per transition, rows in the order of the Item names.
const GlideColumn to_main_menu = {{{{20, 220, 1000}},
                                   {{250, 30, 1000}},
                                   {{0, 0, 1000}},
                                   {{-200, 300, 2000}},
                                   {{320, 155, 1000}},
                                   {{640, 150, 2000}},
                                   {{200, 480, 2000}},
                                   {{50, -287, 2000}},
                                   {{-630, 100, 2000}}}};
const GlideColumn to_options = {{{{-20, -56, 2000}},
                                 {{100, -107, 2000}},
                                 {{400, -168, 2000}},
                                 std::nullopt,
                                 {{640, 450, 2000}},
                                 {{320, 155, 1000}},
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt}};
const GlideColumn to_high_scores = {{{{-20, -56, 2000}},
                                     {{100, -107, 2000}},
                                     {{400, -168, 2000}},
                                     std::nullopt,
                                     {{640, 450, 2000}},
                                     std::nullopt,
                                     {{350, 360, 1000}},
                                     std::nullopt,
                                     {{5, 5, 1000}}}};
const GlideColumn to_match = {{{{-20, -56, 2000}},
                               {{100, -107, 2000}},
                               {{400, -168, 2000}},
                               {{112, 30, 1000}},
                               {{640, 450, 2000}},
                               std::nullopt,
                               std::nullopt,
                               {{-120, -130, 1000}},
                               std::nullopt}};

using Transition = void (Tvel::*)();

struct Case {
  const char* name;
  Transition before;  // brings the game to the screen the transition starts from (or nullptr)
  Transition transition;
  screen new_screen;
  const GlideColumn* glides;
  tokno Tvel::*brought_in;  // the window the transition resets, if any
};

const Case cases[] = {
    {"main menu to options", nullptr, &Tvel::hra_nastavenia, screen::options, &to_options,
     &Tvel::options_menu},
    {"main menu to high scores", nullptr, &Tvel::hra_tabulka, screen::high_scores, &to_high_scores,
     &Tvel::scores_menu},
    {"main menu to a match", nullptr, &Tvel::hra_suboj, screen::match, &to_match, nullptr},
    {"options to main menu", &Tvel::hra_nastavenia, &Tvel::hra_zaciatok, screen::main_menu,
     &to_main_menu, &Tvel::main_menu},
    {"high scores to main menu", &Tvel::hra_tabulka, &Tvel::hra_zaciatok, screen::main_menu,
     &to_main_menu, &Tvel::main_menu},
    {"match to main menu", &Tvel::hra_suboj, &Tvel::hra_zaciatok, screen::main_menu, &to_main_menu,
     &Tvel::main_menu},
};

TEST(Transitions, FollowTheGlideTableAndResetTheWindowTheyBringIn) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame g;
    g.start();
    if (c.before != nullptr)
      (g.game.*c.before)();
    if (c.brought_in != nullptr) {
      tokno& window = g.game.*c.brought_in;
      window.hover = 2;
      window.pressed = 3;
      window.marker_shown = true;
      window.marker_line = 3;
    }
    g.game.move_lock = screen::options;  // as if board work had taken it on another screen
    std::array<tpolozka, item_count> before;
    for (int i = 0; i < item_count; ++i)
      before[i] = item_of(g.game, static_cast<Item>(i));
    FrameLog log(g);
    (g.game.*c.transition)();

    ASSERT_FALSE(log.frames.empty());
    const Frame& first = log.frames.front();
    EXPECT_EQ(first.screen_state, c.new_screen);
    for (int i = 0; i < item_count; ++i) {
      SCOPED_TRACE("item " + std::to_string(i));
      const tpolozka& was = before[i];
      const tpolozka& glide = first.glides[i];
      const std::optional<Target>& target = (*c.glides)[i];
      if (!target || (was.x == target->x && was.y == target->y)) {
        // Left alone, or already resting there: not restarted.
        EXPECT_FALSE(glide.moving());
        EXPECT_EQ(glide.x, was.x);
        EXPECT_EQ(glide.y, was.y);
        continue;
      }
      EXPECT_EQ(glide.start_x, was.x);
      EXPECT_EQ(glide.start_y, was.y);
      EXPECT_EQ(glide.target_x, target->x);
      EXPECT_EQ(glide.target_y, target->y);
      EXPECT_EQ(glide.duration, target->ms);
      EXPECT_EQ(glide.elapsed, 0);
      const tpolozka& now = item_of(g.game, static_cast<Item>(i));
      EXPECT_EQ(now.x, target->x);
      EXPECT_EQ(now.y, target->y);
      EXPECT_FALSE(now.moving());
    }
    if (c.brought_in != nullptr) {
      const tokno& window = g.game.*c.brought_in;
      EXPECT_EQ(window.hover, -1);
      EXPECT_EQ(window.pressed, -1);
      EXPECT_FALSE(window.marker_shown);
      EXPECT_EQ(window.marker_line, 0);
    }
    EXPECT_EQ(g.game.screen_state, c.new_screen);
    EXPECT_EQ(g.game.move_lock, screen::options) << "a transition never takes or frees the lock";
    EXPECT_EQ(cue_count(g.platform, 4), c.before != nullptr ? 3 : 2);
  }
}

TEST(Transitions, HighScoreViewTakesTwoSecondsWhileItsWindowArrivesInOne) {
  TestGame g;
  g.start();
  FrameLog log(g);
  g.game.hra_tabulka();
  const int64_t glide_start = log.frames.front().clock_ms - g.platform.frame_cost_ms;
  const int table_arrives = log.first_at_rest(table, 5, 5);
  const int menu_gone = log.first_at_rest(main, 640, 450);
  ASSERT_GE(table_arrives, 0);
  ASSERT_GE(menu_gone, 0);
  // Frame i shows the items after i frames of 10 ms each.
  EXPECT_EQ(table_arrives * g.platform.frame_cost_ms, 1000);
  EXPECT_EQ(log.first_at_rest(scores, 350, 360), table_arrives);
  EXPECT_EQ(menu_gone * g.platform.frame_cost_ms, 2000);
  EXPECT_EQ(log.frames.size(), 201u);  // 200 loop frames and the final one
  EXPECT_EQ(log.frames.back().clock_ms - glide_start, 2010);
}

TEST(Transitions, OptionsBackToTheMainMenuLeaveTheBoardWhereItRests) {
  TestGame g;
  g.start();
  g.game.hra_nastavenia();
  FrameLog log(g);
  g.game.hra_zaciatok();
  ASSERT_EQ(log.frames.size(), 201u);
  for (const Frame& f : log.frames)
    ASSERT_EQ(f.items[board_item], (Place{-200, 300, false}));
  EXPECT_EQ(log.first_at_rest(main, 320, 155), 100);
  EXPECT_EQ(log.first_at_rest(options, 640, 150), 200);
}

TEST(Transitions, EnteringTheHighScoreViewFromNameEntryMovesNothing) {
  TestGame g;
  g.start();
  g.game.hra_tabulka();
  g.game.screen_state = screen::name_entry;  // where the glide into name entry leaves things
  FrameLog log(g);
  g.game.hra_tabulka();
  ASSERT_EQ(log.frames.size(), 1u);
  EXPECT_EQ(log.frames[0].screen_state, screen::high_scores);
  EXPECT_EQ(g.game.screen_state, screen::high_scores);
}

// A board position written as eight strings, row 8 first, columns 1 to 8 left to right:
// 'x' a stone of side +1, 'o' of side -1, '.' empty.
grid8<int8_t> position(const std::array<const char*, 8>& rows) {
  grid8<int8_t> g{};
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const char ch = rows[r][c];
      g[c + 1][8 - r] = ch == 'x' ? 1 : ch == 'o' ? -1 : 0;
    }
  }
  return g;
}

TEST(Transitions, AMatchAlwaysStartsFromTheSamePosition) {
  TestGame g;
  g.start();
  Tvel& game = g.game;
  // Leftovers of a demonstration game and an earlier match.
  game.board.stones = position({"xxxxoooo", "x......o", "x.xo...o", "x..ox..o", "o..xx..x",
                                "o......x", "o......x", "ooooxxxx"});
  game.board.ghost = position({"........", "...x....", "........", "........", "........",
                               "......o.", "........", "o......."});
  game.side_to_move = -1;
  game.computer_countdown = 7;
  game.side_score[-1] = 12;
  game.side_score[+1] = 65000;
  game.board.hover = 27;
  game.board.pressed = 27;
  game.match_panel.hover = 6;
  game.match_panel.pressed = 6;
  game.match_panel.marker_shown = true;
  game.board.cursor_col = 8;
  game.board.cursor_row = 1;
  game.board.cursor_shown = true;
  game.player1_kind = 0;
  game.player1_colour = 5;
  game.player2_kind = 3;
  game.player2_colour = 0;

  // The state the first glide frame is composed from, before any timer tick can touch it.
  std::optional<Tvel*> seen;
  grid8<int8_t> stones{}, ghost{};
  by_side<uint8_t> kinds, colours;
  by_side<uint16_t> scores_then;
  side_t to_move = 0;
  int32_t countdown = -1;
  g.platform.on_present = [&] {
    if (seen)
      return;
    seen = &game;
    stones = game.board.stones;
    ghost = game.board.ghost;
    kinds = game.side_kind;
    colours = game.board.colour;
    scores_then = game.side_score;
    to_move = game.side_to_move;
    countdown = game.computer_countdown;
  };
  game.hra_suboj();
  ASSERT_TRUE(seen);

  EXPECT_EQ(stones, position({"........", "........", "........", "...xo...", "...ox...",
                              "........", "........", "........"}));
  EXPECT_EQ(stones[4][4], -1);
  EXPECT_EQ(stones[5][4], +1);
  EXPECT_EQ(ghost, grid8<int8_t>{});
  EXPECT_EQ(kinds[+1], 0);
  EXPECT_EQ(kinds[-1], 3);
  EXPECT_EQ(colours[+1], 5);
  EXPECT_EQ(colours[-1], 0);
  EXPECT_EQ(scores_then[+1], 1000);
  EXPECT_EQ(scores_then[-1], 1000);
  EXPECT_EQ(to_move, +1);
  EXPECT_EQ(countdown, 0);
  EXPECT_EQ(game.board.hover, -1);
  EXPECT_EQ(game.board.pressed, -1);
  EXPECT_EQ(game.match_panel.hover, -1);
  EXPECT_EQ(game.match_panel.pressed, -1);
  EXPECT_FALSE(game.match_panel.marker_shown);
  EXPECT_EQ(game.board.cursor_col, 4);
  EXPECT_EQ(game.board.cursor_row, 4);
  EXPECT_FALSE(game.board.cursor_shown);
  EXPECT_EQ(game.screen_state, screen::match);
}

TEST(Transitions, LeavingAMatchKeepsItsPositionForTheDemonstration) {
  TestGame g;
  g.start();
  Tvel& game = g.game;
  game.player1_colour = 2;
  game.player2_colour = 6;
  game.hra_suboj();
  const grid8<int8_t> left = position({"........", "........", "...o....", "...oo...", "..xxx...",
                                       "........", "........", "........"});
  game.board.stones = left;

  bool seen = false;
  g.platform.on_present = [&] {
    if (seen)
      return;
    seen = true;
    EXPECT_EQ(game.board.stones, left);
    EXPECT_EQ(game.side_kind[+1], 1);
    EXPECT_EQ(game.side_kind[-1], 1);
    EXPECT_EQ(game.board.colour[+1], 2);
    EXPECT_EQ(game.board.colour[-1], 6);
  };
  game.hra_zaciatok();
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace veltoro
