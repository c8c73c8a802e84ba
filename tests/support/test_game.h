#pragma once
#include <cstdint>
#include <string>

#include "game/tvel.h"
#include "platform/headless/headless_platform.h"

namespace veltoro {

// A fresh game on the headless platform with a seeded generator and its own table file in a
// temporary folder. FormCreate has run; start() runs the first tick and the first glide.
struct TestGame {
  explicit TestGame(uint64_t seed = 1);
  // A game whose table file is the given path (kept when the game goes away).
  TestGame(uint64_t seed, std::string existing_table_file);
  ~TestGame();

  // Runs the start timer's tick and the glide of the main menu to its end.
  void start();
  // Brings every item to rest at its target at once, whether or not a glide carried it there.
  void settle();
  // Runs ms of virtual time on the top-level loop (timers tick, queued events arrive).
  bool run_for(int64_t ms) { return platform.run_for(ms); }

  HeadlessPlatform platform;
  GameRandom random;
  std::string table_file;
  bool remove_table_file = true;
  Tvel game;
};

// A unique path for a temporary file of this test process.
std::string temporary_path(const std::string& stem);

}  // namespace veltoro
