#include "support/test_game.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <utility>

namespace veltoro {

std::string temporary_path(const std::string& stem) {
  static std::atomic<int> counter{0};
  return (std::filesystem::temp_directory_path() /
          ("veltoro-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + stem))
      .string();
}

TestGame::TestGame(uint64_t seed)
    : random(seed), table_file(temporary_path("veltoro.tab")), game(platform, random) {
  game.table_file_name = table_file;
  platform.set_event_handler(&game);
  game.FormCreate();
}

TestGame::TestGame(uint64_t seed, std::string existing_table_file)
    : random(seed),
      table_file(std::move(existing_table_file)),
      remove_table_file(false),
      game(platform, random) {
  game.table_file_name = table_file;
  platform.set_event_handler(&game);
  game.FormCreate();
}

TestGame::~TestGame() {
  if (!remove_table_file)
    return;
  std::error_code ignored;
  std::filesystem::remove(table_file, ignored);
}

void TestGame::start() {
  platform.run_until([this] { return !platform.timer_enabled(TimerId::uvodhry) && !game.gliding; });
}

void TestGame::settle() {
  tpolozka* items[] = {&game.logo_item,   &game.title_item,  &game.mark_item,
                       &game.board,       &game.main_menu,   &game.options_menu,
                       &game.scores_menu, &game.match_panel, &game.score_table};
  for (tpolozka* item : items)
    while (item->moving())
      item->advance(1'000'000);
}

}  // namespace veltoro
