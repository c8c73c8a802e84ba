// The table file survives the process being killed at any moment of a save: afterwards it is
// always one whole version, the old or the new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "support/test_game.h"

namespace veltoro {
namespace {

// Two clearly different versions of the tables.
void make_version(Tvel& game, int version) {
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      tscore_row& row = game.tables.at(t, r);
      row.score = static_cast<uint16_t>(version == 0 ? 5000 - r : 30000 + 7 * r + t);
      row.names[+1].assign(version == 0 ? "Old champion" : "New champion of the world");
      row.styles[+1] = static_cast<uint8_t>(version == 0 ? 1 : 0x4A);
    }
  }
}

int version_of(const Tvel& game) {
  const uint16_t top = game.tables.at(0, 1).score;
  if (top == 4999)
    return 0;
  if (top == 30007)
    return 1;
  return -1;
}

TEST(CrashDuringSave, TheFileIsAlwaysTheOldOrTheNewVersionWhole) {
  const std::filesystem::path dir = temporary_path("crash-save");
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "veltoro.tab").string();
  std::mt19937 rng(2024);
  int seen[2] = {0, 0};
  {
    TestGame writer(3, file);
    make_version(writer.game, 0);
    writer.game.save_tables();
    for (int round = 0; round < 120; ++round) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // Save the two versions in turn until killed.
        for (int i = 1;; ++i) {
          make_version(writer.game, i % 2);
          writer.game.save_tables();
        }
      }
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status));

      ASSERT_EQ(std::filesystem::file_size(file), 3213u) << "round " << round;
      TestGame reader(4, file);
      const int version = version_of(reader.game);
      ASSERT_NE(version, -1) << "round " << round << ": the file fell back to the defaults";
      ++seen[version];
    }
  }
  // Both versions turned up, so the kills really landed while the child was saving.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace veltoro
