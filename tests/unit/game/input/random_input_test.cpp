// Random mouse, key and timer input across every screen, also during glides, with the game's
// invariants checked after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "support/test_game.h"

namespace veltoro {
namespace {

constexpr int events_per_seed = 5000;

// What a move in a match must do to the scores: the mover gains n^2 - 1, the other side loses
// n^2, both kept within 0..65535.
struct ScoreExpectation {
  uint16_t mover;
  uint16_t other;
};
ScoreExpectation expected_scores(uint16_t mover, uint16_t other, int turned) {
  const int64_t gain = int64_t{turned} * turned - 1;
  const int64_t loss = int64_t{turned} * turned;
  return {static_cast<uint16_t>(std::min<int64_t>(65535, mover + gain)),
          static_cast<uint16_t>(std::max<int64_t>(0, other - loss))};
}

struct Snapshot {
  screen screen_state;
  grid8<int8_t> stones;
  by_side<uint16_t> scores;
};

class RandomSession {
 public:
  explicit RandomSession(uint64_t seed)
      : rng_(seed), table_file_(temporary_path("random-input.tab")) {
    restart();
  }
  ~RandomSession() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove(table_file_, ignored);
  }

  void run(int events) {
    for (int i = 0; i < events && !::testing::Test::HasFatalFailure(); ++i)
      step(i);
    close_and_reload();
  }

 private:
  Tvel& game() { return game_->game; }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int per_thousand) { return pick(0, 999) < per_thousand; }

  void restart() {
    game_.reset();
    game_ = std::make_unique<TestGame>(rng_(), table_file_);
    game_->platform.frame_cost_ms = pick(15, 150);
    game_->platform.on_present = [this] { during_glide(); };
    ended_ = !game_->platform.run_for(pick(0, 300));
  }

  // One random event from the top-level loop, then every invariant.
  void step(int index) {
    if (ended_) {
      check_saved_file();
      restart();
      return;
    }
    steer_towards_name_entry();
    const Snapshot before = snapshot();
    queue_random_event();
    HeadlessPlatform& p = game_->platform;
    const size_t cues_before = p.sounds.size();
    ended_ = chance(300) ? !p.run_for(pick(1, 400)) : !p.pump();
    if (ended_)
      return;
    SCOPED_TRACE("event " + std::to_string(index));
    check_always();
    screens_seen_[std::min<int>(static_cast<int>(game().screen_state), 6)] = true;
    EXPECT_EQ(game().move_lock, lock_free) << "the lock is free between handlers";
    EXPECT_LE(static_cast<int>(game().screen_state), 5) << "a transition never stays half set up";
    EXPECT_FALSE(game().gliding);
    // A transition during the event (its glide cue 4) may have started a new match.
    const bool transition = std::any_of(p.sounds.begin() + static_cast<std::ptrdiff_t>(cues_before),
                                        p.sounds.end(), [](const auto& s) { return s.cue == 4; });
    if (!transition)
      check_score_rule(before);
  }

  // Called at every presented frame: those of the glide loop and the redraws of handlers.
  void during_glide() {
    check_always();
    screens_seen_[std::min<int>(static_cast<int>(game().screen_state), 6)] = true;
    if (game().gliding) {
      EXPECT_EQ(game().move_lock, lock_free) << "no board work holds the lock while a glide runs";
    }
    if (chance(40))
      queue_random_event();
  }

  void check_always() {
    const char* broken = game().check_invariants();
    EXPECT_EQ(broken, nullptr) << broken;
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        const int8_t s = game().board.stones[c][r];
        const int8_t g = game().board.ghost[c][r];
        ASSERT_TRUE(s >= -1 && s <= 1) << "stone " << int{s} << " at " << c << "," << r;
        ASSERT_TRUE(g >= -1 && g <= 1) << "ghost " << int{g} << " at " << c << "," << r;
      }
    }
    if (game().screen_state == screen::name_entry) {
      const std::string_view name = game().edit_entry.names[game().edit_field].view();
      EXPECT_LE(name.size(), 31u);
      EXPECT_LE(std::count(name.begin(), name.end(), '|'), 1);
    }
  }

  Snapshot snapshot() { return {game().screen_state, game().board.stones, game().side_score}; }

  // When exactly one stone was added during a match, the scores moved by the n^2 rule.
  void check_score_rule(const Snapshot& before) {
    if (before.screen_state != screen::match)
      return;
    if (game().screen_state != screen::match && game().screen_state != screen::match_over)
      return;
    int added = 0, turned = 0;
    side_t mover = 0;
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        const int8_t was = before.stones[c][r], now = game().board.stones[c][r];
        if (was == 0 && now != 0) {
          ++added;
          mover = now;
        } else if (was != now) {
          ++turned;
        }
      }
    }
    if (added != 1)
      return;
    const ScoreExpectation e = expected_scores(before.scores[mover], before.scores[-mover], turned);
    EXPECT_EQ(game().side_score[mover], e.mover) << "mover's score after turning " << turned;
    EXPECT_EQ(game().side_score[-mover], e.other) << "other score after losing " << turned;
  }

  // Now and then a match is declared over with a clear winner, so that name entry is reached
  // by the ordinary keys and clicks that follow.
  void steer_towards_name_entry() {
    if (game().screen_state != screen::match || !chance(15))
      return;
    game().side_score[+1] = static_cast<uint16_t>(pick(1200, 4000));
    game().side_score[-1] = static_cast<uint16_t>(pick(0, 900));
    game().screen_state = screen::match_over;
  }

  void queue_random_event() {
    HeadlessPlatform& p = game_->platform;
    const int kind = pick(0, 99);
    const int x = pick(-40, 680), y = pick(-40, 520);
    static constexpr MouseButton buttons[] = {MouseButton::left, MouseButton::left,
                                              MouseButton::right, MouseButton::middle,
                                              MouseButton::other};
    const MouseButton button = buttons[pick(0, 4)];
    if (kind < 35) {
      p.queue_mouse_move(x, y);
    } else if (kind < 45) {
      p.queue_mouse_down(x, y, button);
    } else if (kind < 55) {
      p.queue_mouse_up(x, y, button);
    } else {
      static constexpr uint16_t useful[] = {13, 32, 27, 37, 38,  39, 40, 65, 79, 80, 81,
                                            8,  46, 35, 36, 220, 16, 17, 66, 67, 48};
      const uint16_t key = chance(500) ? useful[pick(0, 20)] : static_cast<uint16_t>(pick(0, 255));
      // Esc in the main menu ends the game; keep that rare so the screens get explored.
      if (key == 27 && game().screen_state == screen::main_menu && !chance(50))
        return;
      p.queue_key_up(key, static_cast<uint8_t>(chance(600) ? 0 : pick(0, 7)));
    }
  }

  // The close request writes the table file, and the next start reads it back unchanged.
  void close_and_reload() {
    if (!ended_) {
      game_->platform.queue_close();
      ended_ = !game_->platform.pump();
      ASSERT_TRUE(ended_) << "the close request ends the process";
    }
    check_saved_file();
  }

  void check_saved_file() {
    ASSERT_TRUE(game_->platform.ended);
    ASSERT_EQ(std::filesystem::file_size(table_file_), 3213u);
    const score_tables saved = game().tables;
    const uint8_t settings[] = {game().player1_kind, game().player1_colour, game().player2_kind,
                                game().player2_colour, game().shown_table};
    TestGame reloaded(1, table_file_);
    for (int t = 0; t < table_count; ++t) {
      for (int r = 1; r <= table_rows; ++r) {
        const tscore_row& a = saved.at(t, r);
        const tscore_row& b = reloaded.game.tables.at(t, r);
        EXPECT_EQ(a.score, b.score) << "table " << t << " rank " << r;
        EXPECT_EQ(a.styles, b.styles) << "table " << t << " rank " << r;
        // The file keeps 30 characters of a name.
        EXPECT_EQ(a.names[+1].view().substr(0, 30), b.names[+1].view());
        EXPECT_EQ(a.names[-1].view().substr(0, 30), b.names[-1].view());
      }
    }
    const uint8_t reloaded_settings[] = {reloaded.game.player1_kind, reloaded.game.player1_colour,
                                         reloaded.game.player2_kind, reloaded.game.player2_colour,
                                         reloaded.game.shown_table};
    EXPECT_TRUE(std::equal(std::begin(settings), std::end(settings), reloaded_settings));
  }

  std::mt19937_64 rng_;
  std::string table_file_;
  std::unique_ptr<TestGame> game_;
  bool ended_ = false;
  bool screens_seen_[7] = {};
};

class RandomInput : public ::testing::TestWithParam<uint64_t> {};

TEST_P(RandomInput, KeepsEveryInvariant) {
  RandomSession session(GetParam());
  session.run(events_per_seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput,
                         ::testing::Values(1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233));

}  // namespace
}  // namespace veltoro
