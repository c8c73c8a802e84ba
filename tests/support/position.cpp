#include "support/position.h"

#include <cstdio>
#include <cstdlib>

#include "core/board/capture_rules.h"
#include "oracles/reference_search.h"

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
  for (int g = 0; g < games; ++g) {
    GameRandom random(first_seed + static_cast<uint64_t>(g));
    search_request request;  // both seats rookies
    request.stones = start_position();
    request.random_term = true;
    side_t side = +1;
    for (;;) {
      if (!has_move(request.stones, side)) {
        side = static_cast<side_t>(-side);
        if (!has_move(request.stones, side))
          break;
      }
      positions.push_back({request.stones, side});
      request.side = side;
      const cell chosen = reference_search(request, random).chosen_cell;
      place_stone(request.stones, chosen.col, chosen.row, side);
      side = static_cast<side_t>(-side);
    }
  }
  return positions;
}

std::vector<game_position> random_game_positions(int games, uint64_t seed) {
  std::vector<game_position> positions;
  GameRandom random(seed);
  for (int g = 0; g < games; ++g) {
    // The stone colours a new demonstration game draws, so the games stay those of that draw.
    random.below(8);
    random.below(7);
    stone_grid stones = start_position();
    side_t side = +1;
    int passes = 0;
    while (passes < 2) {
      positions.push_back({stones, side});
      std::vector<cell> moves;
      for (uint8_t col = 1; col <= 8; ++col)
        for (uint8_t row = 1; row <= 8; ++row)
          if (capture_count(stones, col, row, side) > 0)
            moves.push_back({col, row});
      if (moves.empty()) {
        ++passes;
      } else {
        passes = 0;
        const cell m = moves[random.below(static_cast<uint32_t>(moves.size()))];
        place_stone(stones, m.col, m.row, side);
      }
      side = static_cast<side_t>(-side);
    }
  }
  return positions;
}

}  // namespace veltoro
