#include <gtest/gtest.h>

#include "core/board/capture_rules.h"
#include "core/random.h"
#include "core/search/capture_planes.h"
#include "oracles/line_scan_capture_map.h"
#include "oracles/planes_capture_map.h"
#include "support/position.h"

namespace veltoro {
namespace {

constexpr position_rows start_rows = {"........", "........", "........", "...xo...",
                                      "...ox...", "........", "........", "........"};

struct CaptureMapTest : ::testing::Test {
  stone_grid stones{};

  capture_map map_of(const position_rows& rows, side_t side) {
    stones = stones_from(rows);
    capture_map map;
    map[0][0] = 99;  // every entry is overwritten
    zhodnot(stones, side, map);
    return map;
  }
};

// A map with the given entries and 0 everywhere else.
capture_map map_with(std::initializer_list<std::array<int, 3>> entries) {
  capture_map map{};
  for (const auto& e : entries)
    map[e[0]][e[1]] = e[2];
  return map;
}

TEST_F(CaptureMapTest, WholeMapsOfHandCheckedPositions) {
  struct {
    const char* name;
    position_rows rows;
    side_t side;
    capture_map expected;
  } cases[] = {
      {"start, side +1", start_rows, +1, map_with({{4, 3, 1}, {3, 4, 1}, {5, 6, 1}, {6, 5, 1}})},
      {"start, side -1", start_rows, -1, map_with({{3, 5, 1}, {4, 6, 1}, {5, 3, 1}, {6, 4, 1}})},
      {"runs reaching the edge or an empty cell credit nothing",
       {"oooooooo", "o......o", "o......o", "o..x...o", "o......o", "o.oo...o", "o......o",
        "oooo.ooo"},
       +1,
       map_with({})},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(map_of(t.rows, t.side), t.expected);
  }
}

TEST_F(CaptureMapTest, EntriesOfHandCheckedCells) {
  struct {
    const char* name;
    position_rows rows;
    side_t side;
    int col, row, entry;
  } cases[] = {
      {"runs in all eight directions add up",
       {"x..x..x.", ".o.o.o..", "..ooo...", "xoo.ooox", "..ooo...", ".o.o.o..", "x..x..x.",
        "........"},
       +1,
       4,
       5,
       17},
      {"the long diagonal counts once",
       {"o......x", ".x....o.", "..x..o..", "...xo...", "...ox...", "..o..x..", ".o....x.",
        "........"},
       +1,
       1,
       1,
       6},
      {"the other long diagonal counts once",
       {"x.......", ".o......", "..o.....", "...o....", "....o...", ".....o..", "......o.",
        "........"},
       +1,
       8,
       1,
       6},
      {"the other long diagonal, other side",
       {"o......x", ".x....o.", "..x..o..", "...xo...", "...ox...", "..o..x..", ".o....x.",
        "........"},
       -1,
       8,
       1,
       6},
      {"an occupied cell stays 0 between closed runs",
       {"........", "........", "........", "..xoxox.", "........", "........", "........",
        "........"},
       +1,
       5,
       5,
       0},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(map_of(t.rows, t.side)[t.col][t.row], t.entry);
  }
}

TEST_F(CaptureMapTest, FullBoardGivesAnAllZeroMap) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      stones[col][row] = (col * row) % 2 ? +1 : -1;
  for (side_t side : {+1, -1}) {
    capture_map map;
    zhodnot(stones, side, map);
    EXPECT_EQ(map, capture_map{});
  }
}

// Every empty cell's entry is the capture rule's count, occupied cells stay 0, and the bitboard map
// agrees entry for entry, over the positions of many random games.
TEST_F(CaptureMapTest, EqualsTurnAllAndTheBitboardMapOnRandomGames) {
  const std::vector<game_position> positions = random_game_positions(100, 42);
  ASSERT_GT(positions.size(), 5000u);
  for (const game_position& p : positions) {
    for (side_t side : {+1, -1}) {
      capture_map map, fast;
      zhodnot(p.stones, side, map);
      fast_capture_map(p.stones, side, fast);
      ASSERT_EQ(map, fast) << drawing_of(p.stones) << "side " << int(side);
      for (uint8_t col = 1; col <= 8; ++col)
        for (uint8_t row = 1; row <= 8; ++row) {
          const int expected = capture_count(p.stones, col, row, side);
          ASSERT_EQ(map[col][row], expected) << drawing_of(p.stones) << "side " << int(side)
                                             << " cell " << int(col) << "," << int(row);
        }
    }
  }
}

// Boards no game reaches, dense and sparse, where a shift that wraps round a column edge or a
// run that leaves the board would show first.
std::vector<grid8<int8_t>> random_boards(int n, uint64_t seed) {
  GameRandom pick(seed);
  std::vector<grid8<int8_t>> boards;
  for (int i = 0; i < n; ++i) {
    grid8<int8_t> stones{};
    const uint32_t density = 10 + pick.below(91);
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        if (pick.below(100) < density)
          stones[col][row] = pick.below(2) ? +1 : -1;
    boards.push_back(stones);
  }
  return boards;
}

// The counts of every cell at once, one board at a time and several in vector lanes, equal the
// line-scan map.
TEST_F(CaptureMapTest, CapturePlanesEqualTheMapOnRandomBoards) {
  const std::vector<grid8<int8_t>> boards = random_boards(3000, 7);
  std::vector<bits::bitboard> own, opp;
  std::vector<capture_map> maps;
  for (const auto& stones : boards)
    for (side_t side : {+1, -1}) {
      capture_map map, fast;
      zhodnot(stones, side, map);
      fast_capture_map(stones, side, fast);
      ASSERT_EQ(map, fast) << drawing_of(stones) << "side " << int(side);
      own.push_back(bits::stones_of(stones, side));
      opp.push_back(bits::stones_of(stones, static_cast<side_t>(-side)));
      maps.push_back(map);
    }
  for (size_t i = 0; i < maps.size(); ++i) {
    const bits::capture_planes planes = bits::planes_of(own[i], opp[i]);
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row) {
        const int sq = bits::square(col, row);
        ASSERT_EQ(planes.count(sq), maps[i][col][row])
            << "board " << i << " cell " << col << "," << row;
        ASSERT_EQ((planes.legal >> sq) & 1, maps[i][col][row] > 0 ? 1u : 0u);
      }
  }
  // Batches of every length, so each lane width and the single board at the end all run.
  for (int n = 0; n <= 9; ++n) {
    bits::capture_planes batch[9];
    bits::planes_of_boards(own.data() + 100 * n, opp.data() + 100 * n, n, batch);
    for (int i = 0; i < n; ++i) {
      const bits::capture_planes one = bits::planes_of(own[100 * n + i], opp[100 * n + i]);
      for (int j = 0; j < 5; ++j)
        ASSERT_EQ(batch[i].planes[j], one.planes[j]) << "batch of " << n << ", board " << i;
      ASSERT_EQ(batch[i].legal, one.legal) << "batch of " << n << ", board " << i;
    }
  }
}

}  // namespace
}  // namespace veltoro
