#pragma once
// Helpers of the playing scenarios: positions written as the board looks, an independent capture
// rule to check the game against, a player who drives the game with events, and a log of which
// computer tick each sound cue fell into.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/move_lock.h"
#include "platform/keys.h"
#include "support/test_game.h"

namespace veltoro::playing_test {

// A position drawn as the board looks: eight strings, the top one row 8, each from column 1 to
// 8; 'x' a stone of side +1, 'o' of side -1, '.' empty.
inline grid8<int8_t> position(const std::array<std::string_view, 8>& rows) {
  grid8<int8_t> stones{};
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      stones[c + 1][8 - r] = ch == 'x' ? 1 : ch == 'o' ? -1 : 0;
    }
  }
  return stones;
}

// The position every game starts from.
inline constexpr std::array<std::string_view, 8> starting_rows = {
    "........", "........", "........", "...xo...", "...ox...", "........", "........", "........"};

// ---- An independent statement of the capture rule, to check the game's moves against ----

inline bool on_board(int col, int row) {
  return col >= 1 && col <= 8 && row >= 1 && row <= 8;
}

// The stones a stone of side s on (col, row) would turn, in every direction.
inline std::vector<cell> turned_by(const grid8<int8_t>& stones, int col, int row, int s) {
  std::vector<cell> turned;
  if (stones[col][row] != 0)
    return turned;
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      if (dc == 0 && dr == 0)
        continue;
      std::vector<cell> run;
      int c = col + dc;
      int r = row + dr;
      while (on_board(c, r) && stones[c][r] == -s) {
        run.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(r)});
        c += dc;
        r += dr;
      }
      if (!run.empty() && on_board(c, r) && stones[c][r] == s)
        turned.insert(turned.end(), run.begin(), run.end());
    }
  }
  return turned;
}

// Every cell where side s can move.
inline std::vector<cell> legal_moves(const grid8<int8_t>& stones, int s) {
  std::vector<cell> moves;
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) {
      if (!turned_by(stones, c, r, s).empty())
        moves.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(r)});
    }
  }
  return moves;
}

// The position after side s moves on m.
inline grid8<int8_t> after_move(grid8<int8_t> stones, cell m, int s) {
  for (const cell t : turned_by(stones, m.col, m.row, s))
    stones[t.col][t.row] = static_cast<int8_t>(s);
  stones[m.col][m.row] = static_cast<int8_t>(s);
  return stones;
}

// The score line as the panel shows it.
inline std::string score_text(int s, unsigned score, int count = 0) {
  std::string text = "       " + std::to_string((3 - s) / 2) + ": " + std::to_string(score);
  if (count > 0)
    text += "+" + std::to_string(count);
  return text;
}

// The panel line of side s.
inline const std::string& score_line(const Tvel& g, int s) {
  return g.match_panel.lines[s > 0 ? 3 : 4].text;
}

// The number of stones on the board.
inline int stone_count(const grid8<int8_t>& stones) {
  int n = 0;
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r)
      n += stones[c][r] != 0 ? 1 : 0;
  }
  return n;
}

inline bool ghost_empty(const tdoska& b) {
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) {
      if (b.ghost[c][r] != 0)
        return false;
    }
  }
  return true;
}

// What a match looked like just before a move.
struct Before {
  grid8<int8_t> stones;
  side_t mover;
  uint16_t mover_score;
  uint16_t other_score;
};

inline Before before_move(const Tvel& g) {
  return {g.board.stones, g.side_to_move, g.side_score[g.side_to_move],
          g.side_score[-g.side_to_move]};
}

// Checks that a move of b.mover on m was made in a match exactly as the rules and the score rule
// say: the stones, both scores (held within 0..65535), both plain score lines, the turn or the
// pass, and the end of the match. Returns the number of stones the move turned.
inline int expect_match_move(const Before& b, const Tvel& g, cell m) {
  const int s = b.mover;
  const int n = static_cast<int>(turned_by(b.stones, m.col, m.row, s).size());
  EXPECT_GT(n, 0) << "not a move: " << int(m.col) << "," << int(m.row);
  const grid8<int8_t> expected = after_move(b.stones, m, s);
  EXPECT_EQ(g.board.stones, expected) << "move " << int(m.col) << "," << int(m.row);
  const int64_t mover = std::min<int64_t>(65535, int64_t{b.mover_score} + n * n - 1);
  const int64_t other = std::max<int64_t>(0, int64_t{b.other_score} - n * n);
  EXPECT_EQ(g.side_score[s], mover);
  EXPECT_EQ(g.side_score[-s], other);
  EXPECT_EQ(score_line(g, s), score_text(s, static_cast<unsigned>(mover)));
  EXPECT_EQ(score_line(g, -s), score_text(-s, static_cast<unsigned>(other)));
  if (!legal_moves(expected, -s).empty()) {
    EXPECT_EQ(g.side_to_move, -s);
    EXPECT_EQ(g.screen_state, screen::match);
  } else if (!legal_moves(expected, s).empty()) {
    EXPECT_EQ(g.side_to_move, s) << "the other side passes";
    EXPECT_EQ(g.screen_state, screen::match);
  } else {
    EXPECT_EQ(g.side_to_move, s);
    EXPECT_EQ(g.screen_state, screen::match_over);
  }
  return n;
}

// ---- Driving the game with events ----

// The window point at the middle of a cell's large stone, for the board where it stands.
inline std::pair<int, int> cell_centre(const tdoska& b, cell m) {
  const double x = b.x + (m.col - 1) * 48.9 + m.row * 15.1 + 24;
  const int y = b.y + (8 - m.row) * 50 + 22;
  return {static_cast<int>(std::lround(x)), y};
}

// Forwards every window event to the game, counting the computer timer's ticks and noting the
// tick in which each sound cue was played (0 for cues before the first counted tick).
class TickLog final : public WindowEvents {
 public:
  explicit TickLog(TestGame& g) : g_(g) { g_.platform.set_event_handler(this); }
  ~TickLog() { g_.platform.set_event_handler(&g_.game); }
  TickLog(const TickLog&) = delete;
  TickLog& operator=(const TickLog&) = delete;

  void mouse_down(MouseButton b, int x, int y) override {
    forward([&] { g_.game.mouse_down(b, x, y); });
  }
  void mouse_move(int x, int y) override {
    forward([&] { g_.game.mouse_move(x, y); });
  }
  void mouse_up(MouseButton b, int x, int y) override {
    forward([&] { g_.game.mouse_up(b, x, y); });
  }
  void key_up(uint16_t key, uint8_t mods) override {
    forward([&] { g_.game.key_up(key, mods); });
  }
  void timer_tick(TimerId timer) override {
    if (timer == TimerId::polozka)
      ++ticks;
    forward([&] { g_.game.timer_tick(timer); });
  }
  void close_requested() override { g_.game.close_requested(); }

  // The tick during which the i-th recorded cue played.
  int tick_of_cue(std::size_t i) const { return cue_ticks.at(i); }

  int ticks = 0;
  std::vector<int> cue_ticks;  // one entry per recorded cue

 private:
  template <class F>
  void forward(F&& f) {
    const int tick = ticks;
    struct Note {
      TickLog& log;
      int tick;
      ~Note() {
        while (log.cue_ticks.size() < log.g_.platform.sounds.size())
          log.cue_ticks.push_back(tick);
      }
    } note{*this, tick};
    f();
  }

  TestGame& g_;
};

// A player at the window: every action is queued as events and delivered at once.
class Player {
 public:
  explicit Player(TestGame& g) : g_(g), log(g) {}

  Tvel& game() { return g_.game; }

  void key(uint16_t code, uint8_t modifiers = 0) {
    g_.platform.queue_key_up(code, modifiers);
    g_.platform.pump();
  }
  void keys(std::initializer_list<uint16_t> codes) {
    for (const uint16_t code : codes)
      key(code);
  }
  void move(int x, int y) {
    g_.platform.queue_mouse_move(x, y);
    g_.platform.pump();
  }
  void press(int x, int y, MouseButton button = MouseButton::left) {
    g_.platform.queue_mouse_down(x, y, button);
    g_.platform.pump();
  }
  void release(int x, int y, MouseButton button = MouseButton::left) {
    g_.platform.queue_mouse_up(x, y, button);
    g_.platform.pump();
  }
  // A move to (x, y), a press and a release there.
  void click(int x, int y, MouseButton button = MouseButton::left) {
    move(x, y);
    press(x, y, button);
    release(x, y, button);
  }
  void point_at(cell m) {
    const auto [x, y] = cell_centre(game().board, m);
    move(x, y);
  }
  void click_cell(cell m) {
    const auto [x, y] = cell_centre(game().board, m);
    click(x, y);
  }
  // Walks the keyboard cursor to m with the arrow keys (each step shows its ghost).
  void walk_cursor_to(cell m) {
    tdoska& b = game().board;
    while (b.cursor_col < m.col)
      key(vk::right);
    while (b.cursor_col > m.col)
      key(vk::left);
    while (b.cursor_row < m.row)
      key(vk::up);
    while (b.cursor_row > m.row)
      key(vk::down);
  }
  // Lets n more ticks of the computer timer come.
  bool ticks(int n) {
    const int target = log.ticks + n;
    return g_.platform.run_until([&] { return log.ticks >= target; }, int64_t{n} * 1000 + 1000);
  }
  // The cues recorded from index mark on.
  std::vector<uint8_t> cues_since(std::size_t mark) const {
    const auto all = g_.platform.cue_numbers();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
  }
  std::size_t cue_mark() const { return g_.platform.sounds.size(); }

 private:
  TestGame& g_;

 public:
  TickLog log;
};

// Line centres of a menu window at rest: the middle of line i's band, well inside the frame.
inline std::pair<int, int> line_point(const tokno& window, int line) {
  const int n = static_cast<int>(window.lines.size());
  const int top = 286 * (line + 1) / (n + 2);
  const int bottom = 286 * (line + 2) / (n + 2);
  return {window.x + 150, window.y + (top + bottom) / 2};
}

// A started game (main menu up, nothing gliding), with the invariants every scenario must end
// with: move_lock free and the board holding only -1, 0 and +1.
class PlayingTest : public ::testing::Test {
 protected:
  explicit PlayingTest(uint64_t seed = 1) : g(seed), player(g) { g.start(); }

  void TearDown() override {
    EXPECT_EQ(game().move_lock, lock_free);
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        EXPECT_LE(std::abs(game().board.stones[c][r]), 1) << c << "," << r;
        EXPECT_LE(std::abs(game().board.ghost[c][r]), 1) << c << "," << r;
      }
    }
  }

  Tvel& game() { return g.game; }

  // Starts a match with the given kinds, by choosing "Wanna plaY" with Enter.
  void start_match(uint8_t kind1, uint8_t kind2) {
    game().player1_kind = kind1;
    game().player2_kind = kind2;
    player.key(vk::enter);
    ASSERT_EQ(game().screen_state, screen::match);
    ASSERT_FALSE(game().gliding);
  }

  // Puts a position on the board of a running match, side s to move.
  void set_position(const std::array<std::string_view, 8>& rows, side_t s) {
    game().board.stones = position(rows);
    for (auto& column : game().board.ghost)
      column.fill(0);
    game().side_to_move = s;
  }

  TestGame g;
  Player player;
};

}  // namespace veltoro::playing_test
