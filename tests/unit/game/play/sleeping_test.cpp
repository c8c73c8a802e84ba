// Sleeping through the ticks that change nothing changes nothing: long random games played once
// with the timer as it always ticked and once with the top-level loop sleeping through the ticks
// the game says change nothing give the same frames at the same times, the same cues at the same
// times and the same table file, while the sleeping loop wakes far less often. Input comes also
// while frames are made, and the platform's own loop must wake for it at once either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/board/capture_rules.h"
#include "platform/keys.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

// One random session: the players, how long a frame takes, how long the player pauses, how long
// the session runs.
struct SessionCase {
  uint64_t seed;
  uint8_t player1_kind;
  uint8_t player2_kind;
  int frame_cost_ms;
  int longest_pause_ms;  // pauses between inputs are mostly short, now and then up to this
  int64_t minutes;
};

std::ostream& operator<<(std::ostream& out, const SessionCase& c) {
  return out << "seed " << c.seed << ", players " << int{c.player1_kind} << "/"
             << int{c.player2_kind} << ", frame " << c.frame_cost_ms << " ms";
}

// Everything a player sees and hears, and when, and what the game leaves on disk.
struct Observed {
  std::vector<std::pair<int64_t, uint64_t>> frames;  // time of each present, hash of the frame
  std::vector<HeadlessPlatform::SoundRecord> cues;
  std::string table_bytes;
  int64_t ended_at = -1;   // the virtual time the process ended
  int timer_wake_ups = 0;  // waits of the top-level loop that ended for a timer, not for input
};

uint64_t frame_hash(const Bitmap32& frame) {
  uint64_t h = 1469598103934665603ull;
  for (const uint32_t pixel : frame.pixels)
    h = (h ^ pixel) * 1099511628211ull;
  return h;
}

class Session {
 public:
  Session(const SessionCase& c, bool sleeping) : case_(c), rng_(c.seed), game_(c.seed) {
    game_.platform.sleeping = sleeping;
    game_.platform.frame_cost_ms = c.frame_cost_ms;
    game_.game.player1_kind = c.player1_kind;
    game_.game.player2_kind = c.player2_kind;
    game_.platform.on_present = [this] {
      seen_.frames.emplace_back(game_.platform.clock_ms, frame_hash(game_.platform.shown));
      // The player does not wait for the picture to rest: input comes during glides and moves
      // too, and may still be waiting when the frame that saw it is the last one.
      if (next_frame_input_ <= game_.platform.clock_ms && game_.platform.clock_ms < end_)
        take_turn_at_input(next_frame_input_);
    };
  }

  Observed play() {
    HeadlessPlatform& p = game_.platform;
    end_ = p.clock_ms + case_.minutes * 60'000;
    next_input_ = p.clock_ms + pause();
    next_frame_input_ = p.clock_ms + pause();
    bool running = p.pump();
    while (running) {
      // The platform's own top-level loop runs until the player's next input.
      const int64_t input_at = std::min(next_input_, end_);
      if (p.clock_ms < input_at) {
        running = p.run_for(input_at - p.clock_ms);
        continue;
      }
      // The session ends with the close request.
      if (p.clock_ms >= end_)
        p.queue_close();
      else
        take_turn_at_input(next_input_);
      running = p.pump();
    }
    EXPECT_FALSE(running) << "the close request ends the process";
    seen_.ended_at = p.clock_ms;
    seen_.cues = p.sounds;
    seen_.timer_wake_ups = p.timer_wake_ups;
    std::ifstream file(game_.table_file, std::ios::binary);
    seen_.table_bytes.assign(std::istreambuf_iterator<char>(file), {});
    return seen_;
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Mostly quick input, sometimes a pause long enough for the demonstration or the computer to
  // make several moves, or for a person to think.
  int64_t pause() {
    const int kind = pick(0, 99);
    if (kind < 70)
      return pick(0, 300);
    if (kind < 95)
      return pick(300, 3000);
    return pick(3000, case_.longest_pause_ms);
  }

  // Input fit for the screen shown, so matches get played, names typed and the menus visited.
  // Only the screen and the board are read: the ticks slept through do not touch them.
  void queue_input() {
    HeadlessPlatform& p = game_.platform;
    const screen shown = game_.game.screen_state;
    const int kind = pick(0, 99);
    // "  Quit to OS" would end the session: the main menu is driven by the keyboard alone, and
    // never chooses its last line.
    const bool main_menu = shown == screen::main_menu;
    const bool on_quit = main_menu && game_.game.main_menu.marker_line == 3;
    if (shown == screen::match && kind < 40 && click_a_legal_move())
      return;
    if (kind < 15 || (main_menu && kind < 22)) {
      p.queue_mouse_move(pick(0, 639), pick(0, 479));
      return;
    }
    if (kind < 22) {
      const int x = pick(0, 639), y = pick(0, 479);
      p.queue_mouse_move(x, y);
      p.queue_mouse_down(x, y);
      p.queue_mouse_up(x, y);
      return;
    }
    static constexpr uint16_t navigation[] = {37, 38, 39, 40, 13, 32, 13, 40, 38};
    static constexpr uint16_t play[] = {37, 38, 39, 40, 37, 38, 39, 40, 13, 32};
    static constexpr uint16_t typing[] = {65, 66, 67, 79, 80, 81, 8, 46, 36, 35, 37, 39, 220, 13};
    uint16_t key = 0;
    if (shown == screen::name_entry) {
      key = typing[pick(0, std::size(typing) - 1)];
    } else if (shown == screen::match || shown == screen::match_over) {
      key = pick(0, 199) == 0 ? 27 : play[pick(0, std::size(play) - 1)];
    } else {
      // Esc goes back, and in the main menu ends the game: rare there.
      key = pick(0, shown == screen::main_menu ? 999 : 19) == 0
                ? 27
                : navigation[pick(0, std::size(navigation) - 1)];
    }
    if (on_quit && (key == 13 || key == 32))
      key = 38;
    p.queue_key_up(key, pick(0, 9) == 0 ? mod_shift : 0);
  }

  // A person to move in a match: a click on one of the cells where a move is legal, found by
  // trying points until one is picked as such a cell. False when none is found.
  bool click_a_legal_move() {
    const Tvel& g = game_.game;
    if (g.side_kind[g.side_to_move] != 0)
      return false;
    for (int attempt = 0; attempt < 200; ++attempt) {
      const int x = g.board.x + pick(0, 524), y = g.board.y + pick(0, 445);
      const std::optional<cell> at = g.board.pick_cell(x, y);
      if (at && capture_count(g.board.stones, at->col, at->row, g.side_to_move) > 0) {
        HeadlessPlatform& p = game_.platform;
        p.queue_mouse_move(x, y);
        p.queue_mouse_down(x, y);
        p.queue_mouse_up(x, y);
        return true;
      }
    }
    return false;
  }

  // Queues the player's input now and plans the next one of its kind at next.
  void take_turn_at_input(int64_t& next) {
    queue_input();
    next = game_.platform.clock_ms + pause();
  }

  SessionCase case_;
  int64_t end_ = 0;               // when the session's close request comes
  int64_t next_input_ = 0;        // when the player's next input comes while the loop waits
  int64_t next_frame_input_ = 0;  // when the next comes during a frame, the first one after it
  std::mt19937_64 rng_;
  TestGame game_;
  Observed seen_;
};

class SleepingChangesNothing : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SleepingChangesNothing, SameFramesCuesAndFileAtTheSameTimes) {
  const Observed ticking = Session(GetParam(), false).play();
  const Observed sleeping = Session(GetParam(), true).play();

  ASSERT_FALSE(ticking.frames.empty());
  for (std::size_t i = 0; i < std::min(ticking.frames.size(), sleeping.frames.size()); ++i) {
    ASSERT_EQ(ticking.frames[i].first, sleeping.frames[i].first) << "time of frame " << i;
    ASSERT_EQ(ticking.frames[i].second, sleeping.frames[i].second) << "picture of frame " << i;
  }
  ASSERT_EQ(ticking.frames.size(), sleeping.frames.size());
  ASSERT_EQ(ticking.cues.size(), sleeping.cues.size());
  for (std::size_t i = 0; i < ticking.cues.size(); ++i) {
    EXPECT_EQ(ticking.cues[i].cue, sleeping.cues[i].cue) << "cue " << i;
    EXPECT_EQ(ticking.cues[i].waited, sleeping.cues[i].waited) << "cue " << i;
    EXPECT_EQ(ticking.cues[i].at_ms, sleeping.cues[i].at_ms) << "cue " << i;
  }
  EXPECT_EQ(ticking.ended_at, sleeping.ended_at);
  EXPECT_EQ(ticking.table_bytes.size(), 3213u);
  EXPECT_TRUE(ticking.table_bytes == sleeping.table_bytes) << "the saved table files differ";
  // The ticks slept through are most of them: each demonstration or computer move wakes the
  // loop twice (its ghost and the move) instead of ten times, a person's turn not at all.
  EXPECT_LT(sleeping.timer_wake_ups * 3, ticking.timer_wake_ups)
      << sleeping.timer_wake_ups << " wake-ups against " << ticking.timer_wake_ups;
}

// Player kinds: 0 a person, 1..4 the computer's strengths.
INSTANTIATE_TEST_SUITE_P(
    RandomSessions, SleepingChangesNothing,
    ::testing::Values(SessionCase{1, 0, 2, 10, 20'000, 6}, SessionCase{2, 0, 0, 10, 20'000, 6},
                      SessionCase{3, 0, 1, 25, 60'000, 6}, SessionCase{4, 1, 0, 10, 8'000, 6},
                      SessionCase{5, 3, 4, 10, 20'000, 4}, SessionCase{6, 0, 4, 40, 20'000, 6},
                      SessionCase{7, 0, 0, 8, 5'000, 4}, SessionCase{8, 2, 1, 10, 30'000, 6},
                      SessionCase{9, 0, 3, 120, 20'000, 6}, SessionCase{10, 0, 2, 10, 90'000, 10},
                      SessionCase{11, 0, 0, 10, 20'000, 6}, SessionCase{12, 4, 0, 15, 20'000, 6}));

}  // namespace
}  // namespace veltoro
