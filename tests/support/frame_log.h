#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/test_game.h"

namespace veltoro {

// The nine screen items in the order the glide loop advances them.
enum Item { logo, title, mark, board_item, main, options, scores, panel, table, item_count };

// The item of g for one of the names above.
inline tpolozka& item_of(Tvel& g, Item which) {
  tpolozka* const items[item_count] = {&g.logo_item,   &g.title_item,  &g.mark_item,
                                       &g.board,       &g.main_menu,   &g.options_menu,
                                       &g.scores_menu, &g.match_panel, &g.score_table};
  return *items[which];
}

// Where an item stood in a presented frame.
struct Place {
  int32_t x = 0;
  int32_t y = 0;
  bool moving = false;
  bool operator==(const Place&) const = default;
};

// What one presented frame showed.
struct Frame {
  int64_t clock_ms = 0;  // the virtual clock right after the present
  screen screen_state = screen::main_menu;
  std::array<Place, item_count> items;
  std::array<tpolozka, item_count> glides;  // the items' full glide state
};

// Records every frame the game presents. An optional hook runs after each record, with the
// index of that frame, so a test can act between frames (inside the glide loop's present).
class FrameLog {
 public:
  explicit FrameLog(TestGame& g) : g_(g) {
    g_.platform.on_present = [this] {
      Frame f;
      f.clock_ms = g_.platform.clock_ms;
      f.screen_state = g_.game.screen_state;
      for (int i = 0; i < item_count; ++i) {
        const tpolozka& item = item_of(g_.game, static_cast<Item>(i));
        f.items[i] = {item.x, item.y, item.moving()};
        f.glides[i] = item;
      }
      frames.push_back(f);
      if (after_frame)
        after_frame(static_cast<int>(frames.size()) - 1);
    };
  }
  ~FrameLog() { g_.platform.on_present = nullptr; }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // The index of the first recorded frame in which item stands at (x, y) at rest, or -1.
  int first_at_rest(Item item, int32_t x, int32_t y) const {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (frames[i].items[item] == Place{x, y, false})
        return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<Frame> frames;
  std::function<void(int frame)> after_frame;

 private:
  TestGame& g_;
};

// Forwards every window event to the game except key releases, which run a test's action
// instead: a way to start something from inside the glide loop's message handling.
class KeyHook final : public WindowEvents {
 public:
  KeyHook(TestGame& g, std::function<void()> action) : g_(g), action_(std::move(action)) {
    g_.platform.set_event_handler(this);
  }
  ~KeyHook() { g_.platform.set_event_handler(&g_.game); }
  KeyHook(const KeyHook&) = delete;
  KeyHook& operator=(const KeyHook&) = delete;

  void mouse_down(MouseButton b, int x, int y) override { g_.game.mouse_down(b, x, y); }
  void mouse_move(int x, int y) override { g_.game.mouse_move(x, y); }
  void mouse_up(MouseButton b, int x, int y) override { g_.game.mouse_up(b, x, y); }
  void key_up(uint16_t, uint8_t) override { action_(); }
  void timer_tick(TimerId timer) override { g_.game.timer_tick(timer); }
  void close_requested() override { g_.game.close_requested(); }

 private:
  TestGame& g_;
  std::function<void()> action_;
};

// How many times cue n was recorded.
inline int cue_count(const HeadlessPlatform& p, uint8_t n) {
  int count = 0;
  for (const auto& s : p.sounds)
    count += s.cue == n ? 1 : 0;
  return count;
}

}  // namespace veltoro
