#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/board/move_lock.h"
#include "support/probe_frame.h"
#include "view/tdoska.h"

namespace veltoro {
namespace {

using drawing_test::corner_pictures;
using drawing_test::probe_colour;
using drawing_test::ProbeFrame;
using drawing_test::sprite_pictures;
using Points = std::vector<std::pair<int, int>>;

// A board with no stones, its sides coloured red (+1) and cyan (-1).
struct BoardView : ::testing::Test {
  screen lock = lock_free;
  screen screen_state = screen::main_menu;
  tdoska board{lock, screen_state};
  ProbeFrame probe{corner_pictures()};

  BoardView() {
    board.sprite = spr::doska;
    board.colour[+1] = 2;
    board.colour[-1] = 5;
  }
  Points drawn(uint8_t sprite_index, bool match_screen = false) {
    probe.clear();
    board.draw(probe.target, match_screen);
    return probe.find(probe_colour(sprite_index));
  }
};

struct StoneCase {
  int board_x, board_y, col, row;
  int x, y;  // expected top-left of the large stone
};

TEST_F(BoardView, LargeStonesFollowTheLatticeWithItsRoundingRule) {
  const StoneCase cases[] = {
      {112, 30, 1, 1, 129, 386},  // 112 + 15.1 + 2 = 129.1
      {112, 30, 8, 8, 577, 36},   // 112 + 342.3 + 120.8 + 2 = 577.1
      {112, 30, 1, 5, 190, 186},  // 189.5: halves go to the even pixel
      {113, 30, 1, 5, 190, 186},  // 190.5: even again
      {112, 30, 2, 6, 254, 136},  // 112 + 48.9 + 90.6 + 2 = 253.5 -> 254
      {113, 30, 2, 6, 254, 136},  // 254.5 -> 254
      {112, 30, 3, 7, 318, 86},   // 317.5 -> 318
      {112, 30, 4, 8, 382, 36},   // 381.5 -> 382
      {112, 30, 7, 1, 423, 386},  // 422.5: this cell rounds halves up
      {113, 30, 7, 1, 424, 386},  // 423.5 -> 424
      {112, 30, 8, 2, 487, 336},  // 486.5: up as well
      {111, 30, 8, 2, 486, 336},  // 485.5 -> 486
      {112, 30, 5, 4, 370, 236},  // 112 + 195.6 + 60.4 + 2 = 370.0
      {100, 50, 1, 1, 117, 406},
  };
  for (const StoneCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "board (" << c.board_x << "," << c.board_y << ") cell ("
                                      << c.col << "," << c.row << ")");
    board.x = c.board_x;
    board.y = c.board_y;
    board.stones = {};
    board.stones[c.col][c.row] = +1;
    EXPECT_EQ(drawn(2), (Points{{c.x, c.y}}));
  }
}

TEST_F(BoardView, NegativeBoardPositionsRoundAlike) {
  // The menus' screens rest the board at x = -200: positions left of the frame round by the
  // same rule. Sprite 2's top row tells its column, so a stone cut at the left edge shows where
  // it began.
  sprite_pictures pictures = corner_pictures();
  for (int c = 0; c < pictures[2].width; ++c)
    pictures[2].at(c, 0) = 0x00300000u + static_cast<uint32_t>(c);
  ProbeFrame cut(std::move(pictures));
  const auto left_of_stone = [&](int board_x, int col, int row) {
    board.x = board_x;
    board.y = 100;
    board.stones = {};
    board.stones[col][row] = +1;
    cut.clear();
    board.draw(cut.target, false);
    const int top = 100 + (8 - row) * 50 + 6;
    const uint32_t seen = cut.frame.at(0, top);
    return seen >= 0x00300000u && seen < 0x00300000u + 44 ? -static_cast<int>(seen - 0x00300000u)
                                                          : 1;  // 1: not cut at the edge
  };
  EXPECT_EQ(left_of_stone(-98, 1, 5), -20);   // -98 + 75.5 + 2 = -20.5: the even neighbour
  EXPECT_EQ(left_of_stone(-97, 1, 5), -20);   // -19.5: the even neighbour
  EXPECT_EQ(left_of_stone(-160, 2, 6), -18);  // -160 + 48.9 + 90.6 + 2 = -18.5
  EXPECT_EQ(left_of_stone(-161, 2, 6), -20);  // -19.5
  EXPECT_EQ(left_of_stone(-30, 1, 1), -13);   // -30 + 15.1 + 2 = -12.9
  EXPECT_EQ(left_of_stone(-320, 7, 1), -9);   // -320 + 293.4 + 15.1 + 2 = -9.5: halves up here
  // The cells that round halves up keep doing so at negative board positions.
  board.x = -200;
  board.y = 100;
  board.stones = {};
  board.stones[7][1] = +1;  // -200 + 293.4 + 15.1 + 2 = 110.5 -> 111
  board.stones[8][8] = -1;  // -200 + 342.3 + 120.8 + 2 = 265.1 -> 265
  EXPECT_EQ(drawn(2), (Points{{111, 456}}));
  EXPECT_EQ(drawn(5), (Points{{265, 106}}));
}

TEST_F(BoardView, GhostStonesLieOverTheirCellsAndUseTheSmallSprites) {
  board.x = 112;
  board.y = 30;
  board.stones[4][4] = -1;
  board.ghost[4][4] = +1;                     // a stone the ghosted move would turn
  board.ghost[6][3] = +1;                     // 112 + 244.5 + 45.3 + 9 = 410.8
  board.ghost[1][5] = -1;                     // 112 + 75.5 + 9 = 196.5 -> 196 (even)
  EXPECT_EQ(drawn(5), (Points{{321, 236}}));  // 112 + 146.7 + 60.4 + 2 = 321.1
  EXPECT_EQ(drawn(spr::stone_small + 2), (Points{{328, 243}, {411, 293}}));
  EXPECT_EQ(drawn(spr::stone_small + 5), (Points{{196, 193}}));
  // The small stone over (4,4) is drawn after its large stone: its corner pixel survives.
  probe.clear();
  board.draw(probe.target, false);
  EXPECT_EQ(probe.frame.at(328, 243), probe_colour(spr::stone_small + 2));
}

TEST_F(BoardView, CursorOnlyOnTheMatchScreenAndOverTheStones) {
  board.x = 112;
  board.y = 30;
  board.cursor_col = 4;
  board.cursor_row = 4;
  board.cursor_shown = true;
  EXPECT_EQ(drawn(spr::kurzor1, true), (Points{{317, 233}}));
  EXPECT_TRUE(drawn(spr::kurzor1, false).empty());
  board.cursor_shown = false;
  EXPECT_TRUE(drawn(spr::kurzor1, true).empty());
}

TEST_F(BoardView, TheBoardPictureIsDrawnFirstWhereverItIs) {
  const std::pair<int, int> places[] = {{112, 30}, {100, 50}, {0, 0}, {639, 479}};
  for (auto [px, py] : places) {
    board.x = px;
    board.y = py;
    EXPECT_EQ(drawn(spr::doska), (Points{{px, py}}));
  }
  board.x = 640;  // wholly outside: nothing to see, and no fault
  EXPECT_TRUE(drawn(spr::doska).empty());
}

// ---- Picking ----

struct PickCase {
  int dx, dy;  // point relative to the board's corner
  std::optional<cell> expected;
};

TEST_F(BoardView, PickingBandsAndColumns) {
  board.x = 112;
  board.y = 30;
  const PickCase cases[] = {
      {200, 1, std::nullopt},    // above the top row's band
      {400, 2, cell{6, 8}},      // first pixel of row 8 (centres at 144.8 + 48.9 * (c - 1))
      {400, 51, cell{6, 8}},     // its last pixel
      {400, 52, cell{7, 7}},     // row 7 begins (centres at 129.7 + 48.9 * (c - 1))
      {200, 401, cell{4, 1}},    // last pixel of row 1
      {200, 402, std::nullopt},  // below the bottom row's band
      {15, 380, cell{1, 1}},     // half-way line between nothing and col 1 lies at 14.65
      {14, 380, std::nullopt},
      {405, 380, cell{8, 1}},  // col 8 reaches to 405 on row 1 (its line
                               // lies at 405.55)
      {406, 380, std::nullopt},
      {63, 380, cell{1, 1}},  // 63.55 is the line between cols 1 and 2
                              // on row 1
      {64, 380, cell{2, 1}},
      {-500, 200, std::nullopt},
      {5000, 200, std::nullopt},
      {200, -48, std::nullopt},  // t = 0 from a truncated negative quotient
      {200, -100, std::nullopt},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
    EXPECT_EQ(board.pick_cell(board.x + c.dx, board.y + c.dy), c.expected);
  }
}

TEST_F(BoardView, PickingFindsTheCellWhoseStoneIsUnderThePoint) {
  // The middle of every drawn large stone picks its own cell, wherever the board is.
  for (auto [bx, by] : {std::pair{112, 30}, std::pair{-200, 300}, std::pair{113, 31}}) {
    board.x = bx;
    board.y = by;
    for (int col = 1; col <= 8; ++col) {
      for (int row = 1; row <= 8; ++row) {
        board.stones = {};
        board.stones[col][row] = +1;
        probe.clear();
        board.draw(probe.target, false);
        const Points corner = probe.find(probe_colour(2));
        if (corner.size() != 1)
          continue;  // off screen
        const auto picked = board.pick_cell(corner[0].first + 22, corner[0].second + 16);
        EXPECT_EQ(picked, (cell{static_cast<uint8_t>(col), static_cast<uint8_t>(row)}))
            << "board (" << bx << "," << by << ") cell (" << col << "," << row << ")";
      }
    }
  }
}

TEST_F(BoardView, PickingFarOutsideTheIntegerRangeFindsNothing) {
  board.x = 112;
  board.y = 30;
  EXPECT_EQ(board.pick_cell(INT32_MIN, INT32_MIN), std::nullopt);
  EXPECT_EQ(board.pick_cell(INT32_MAX, INT32_MAX), std::nullopt);
  EXPECT_EQ(board.pick_cell(INT32_MAX, 100), std::nullopt);
}

}  // namespace
}  // namespace veltoro
