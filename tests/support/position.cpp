#include "support/position.h"

#include <cstdio>
#include <cstdlib>

#include "app/tvel.h"
#include "computer/reference_search.h"
#include "support/headless_platform.h"

namespace veltoro {

grid8<int8_t> stones_from(const position_rows& rows) {
  grid8<int8_t> stones{};
  for (int i = 0; i < 8; ++i) {
    const int row = 8 - i;
    if (rows[i].size() != 8) {
      std::fprintf(stderr, "position row %d is not 8 cells: '%.*s'\n", row,
                   static_cast<int>(rows[i].size()), rows[i].data());
      std::abort();
    }
    for (int col = 1; col <= 8; ++col) {
      switch (rows[i][col - 1]) {
        case '.':
          break;
        case 'x':
          stones[col][row] = +1;
          break;
        case 'o':
          stones[col][row] = -1;
          break;
        default:
          std::fprintf(stderr, "position row %d: unknown cell '%c'\n", row, rows[i][col - 1]);
          std::abort();
      }
    }
  }
  return stones;
}

std::string drawing_of(const grid8<int8_t>& stones) {
  std::string text;
  for (int row = 8; row >= 1; --row) {
    for (int col = 1; col <= 8; ++col)
      text += stones[col][row] > 0 ? 'x' : stones[col][row] < 0 ? 'o' : '.';
    text += '\n';
  }
  return text;
}

std::vector<game_position> rookie_game_positions(int games, uint64_t first_seed) {
  std::vector<game_position> positions;
  HeadlessPlatform platform;
  for (int g = 0; g < games; ++g) {
    GameRandom random(first_seed + static_cast<uint64_t>(g));
    Tvel game(platform, random);
    game.move_lock = 4;
    game.side_kind[+1] = game.side_kind[-1] = 1;
    game.board.stones = stones_from({"........", "........", "........", "...xo...", "...ox...",
                                     "........", "........", "........"});
    side_t side = +1;
    for (;;) {
      if (game.zakys(side)) {
        side = static_cast<side_t>(-side);
        if (game.zakys(side))
          break;
      }
      positions.push_back({game.board.stones, side});
      game.side_to_move = side;
      reference_komp(game, 0, 0, side);
      game.board.turn_all(false, game.chosen_col, game.chosen_row, side);
      game.board.stones[game.chosen_col][game.chosen_row] = side;
      side = static_cast<side_t>(-side);
    }
  }
  return positions;
}

std::vector<game_position> random_game_positions(int games, uint64_t seed) {
  std::vector<game_position> positions;
  HeadlessPlatform platform;
  GameRandom random(seed);
  Tvel game(platform, random);
  game.move_lock = 4;
  for (int g = 0; g < games; ++g) {
    game.hrapoz();
    side_t side = +1;
    int passes = 0;
    while (passes < 2) {
      positions.push_back({game.board.stones, side});
      std::vector<cell> moves;
      for (uint8_t col = 1; col <= 8; ++col)
        for (uint8_t row = 1; row <= 8; ++row)
          if (game.board.turn_all(true, col, row, side) > 0)
            moves.push_back({col, row});
      if (moves.empty()) {
        ++passes;
      } else {
        passes = 0;
        const cell m = moves[random.below(static_cast<uint32_t>(moves.size()))];
        game.board.turn_all(false, m.col, m.row, side);
        game.board.stones[m.col][m.row] = side;
      }
      side = static_cast<side_t>(-side);
    }
  }
  return positions;
}

}  // namespace veltoro
