#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/side.h"

namespace veltoro {

// A board drawn as 8 rows of '.', 'x' (side +1) and 'o' (side -1): row 8 first, each row
// column 1..8 from left to right, as the board is seen in the game.
using position_rows = std::array<std::string_view, 8>;

// The stones of a drawn board. Any other letter in the drawing aborts the test program.
grid8<int8_t> stones_from(const position_rows& rows);
// The drawing of stones, one row per line, row 8 first.
std::string drawing_of(const grid8<int8_t>& stones);

// A position of a game: the stones and the side to move (which has a move).
struct game_position {
  grid8<int8_t> stones;
  side_t side;
};

// Every position in which a search was made in `games` rookie-against-rookie games from the
// starting position, game g drawing its ties from a generator seeded with first_seed + g.
std::vector<game_position> rookie_game_positions(int games = 200, uint64_t first_seed = 1);
// Every position of `games` games of uniformly random legal moves from the starting position,
// each recorded for the side to move (passes included: that side may have no move).
std::vector<game_position> random_game_positions(int games, uint64_t seed);

}  // namespace veltoro
