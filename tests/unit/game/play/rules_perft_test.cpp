#include <gtest/gtest.h>

#include "game/tvel.h"
#include "oracles/perft.h"
#include "platform/headless/headless_platform.h"
#include "support/position.h"

namespace veltoro {
namespace {

// The published move-sequence counts from the starting position, depths 1..9.
constexpr uint64_t published[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};

TEST(RulesPerft, BitboardCountsMatchThePublishedFiguresToDepthNine) {
  for (int depth = 1; depth <= 9; ++depth)
    EXPECT_EQ(perft(start_plus, start_minus, depth), published[depth - 1]) << "depth " << depth;
}

// The same counts on the game's own board, with zakys, turn_all and the stone placed by hand.
struct BoardPerft {
  HeadlessPlatform platform;
  GameRandom random{1};
  Tvel game{platform, random};

  uint64_t count(side_t side, int depth) {
    if (depth == 0)
      return 1;
    if (game.zakys(side))
      return game.zakys(static_cast<side_t>(-side)) ? 1
                                                    : count(static_cast<side_t>(-side), depth - 1);
    uint64_t total = 0;
    for (uint8_t col = 1; col <= 8; ++col)
      for (uint8_t row = 1; row <= 8; ++row) {
        const grid8<int8_t> saved = game.board.stones;
        if (game.board.turn_all(false, col, row, side) == 0)
          continue;
        game.board.stones[col][row] = side;
        total += count(static_cast<side_t>(-side), depth - 1);
        game.board.stones = saved;
      }
    return total;
  }
};

TEST(RulesPerft, TurnAllCountsMatchThePublishedFigures) {
  BoardPerft p;
  p.game.hrapoz();
  for (int depth = 1; depth <= 7; ++depth)
    EXPECT_EQ(p.count(+1, depth), published[depth - 1]) << "depth " << depth;
  EXPECT_EQ(p.game.board.stones, stones_from({"........", "........", "........", "...xo...",
                                              "...ox...", "........", "........", "........"}));
}

}  // namespace
}  // namespace veltoro
