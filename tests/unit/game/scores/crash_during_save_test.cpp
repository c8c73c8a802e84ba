// The table file survives the process being killed at any moment of a save: afterwards it is
// always one whole version, the old or the new, also while two copies merge their tables and a
// rejected file is kept beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/scores/table_merge.h"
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

std::vector<uint8_t> bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Puts the whole file in place at once, as a copy of a damaged file would arrive.
void put_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path staging = path.parent_path() / "staging";
  {
    std::ofstream out(staging, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::rename(staging, path);
}

// A finished name at its place in table 0, as a won match puts it there.
void finish_name(Tvel& game, uint16_t score, const std::string& name) {
  int r = 10;
  while (r > 1 && game.tables.at(0, r - 1).score < score) {
    game.tables.at(0, r) = game.tables.at(0, r - 1);
    --r;
  }
  game.tables.at(0, r) = tscore_row{};
  game.tables.at(0, r).score = score;
  game.tables.at(0, r).names[+1].assign(name);
}

TEST(CrashDuringSave, TwoCopiesMergingAndARejectedFileKeptLeaveEveryFileWhole) {
  namespace fs = std::filesystem;
  const fs::path dir = temporary_path("crash-merge");
  fs::create_directories(dir);
  const fs::path file = dir / "veltoro.tab";
  std::vector<uint8_t> rejected(table_file_size + 1);
  for (std::size_t i = 0; i < rejected.size(); ++i)
    rejected[i] = static_cast<uint8_t>(i * 7 + 3);
  put_whole(file, rejected);
  std::mt19937 rng(77);
  int seen_rejected = 0, seen_valid = 0;
  // Built once, before the children that use them are forked: building a game takes longer than
  // a save, far longer in a sanitizer build.
  TestGame first(5, file.string());
  TestGame second(6, file.string());
  for (int round = 0; round < 120; ++round) {
    if (round % 2 == 0)
      put_whole(file, rejected);  // every other round starts from the rejected file
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Two copies in one folder, again and again: both read, each finishes a name, one saves,
      // the other merges; now and then the file is replaced by the rejected bytes.
      std::freopen("/dev/null", "w", stderr);  // a line for each keepsake
      for (int i = 0;; ++i) {
        first.game.load_tables();
        second.game.load_tables();
        finish_name(first.game, static_cast<uint16_t>(3000 + i % 500),
                    "A" + std::to_string(round) + "." + std::to_string(i));
        finish_name(second.game, static_cast<uint16_t>(3000 + i % 700),
                    "B" + std::to_string(round) + "." + std::to_string(i));
        second.game.save_tables();
        first.game.save_tables();
        if (i % 3 == 2)
          put_whole(file, rejected);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::vector<uint8_t> now = bytes_of(file);
    if (now == rejected) {
      ++seen_rejected;
    } else {
      const auto tables = accepted_tables(now);
      ASSERT_TRUE(tables.has_value()) << "round " << round << ": neither old nor new";
      ++seen_valid;
      for (int t = 0; t < table_count; ++t) {
        for (int r = 1; r < table_rows; ++r) {
          ASSERT_GE(tables->at(t, r).score, tables->at(t, r + 1).score) << "round " << round;
          for (int q = r + 1; q <= table_rows; ++q)
            ASSERT_FALSE(tables->at(t, r) == tables->at(t, q)) << "round " << round << ": doubled";
        }
      }
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("veltoro.tab.rejected")) {
        ASSERT_EQ(bytes_of(entry.path()), rejected) << "round " << round << ": " << name;
      } else if (name != "veltoro.tab" && name != "staging") {
        ASSERT_TRUE(name.starts_with(".veltoro.tab.") && name.ends_with(".tmp")) << name;
      }
    }
  }
  // The kills landed both while the rejected file stood and after a save replaced it.
  EXPECT_GT(seen_rejected, 0);
  EXPECT_GT(seen_valid, 0);
  // One keepsake of the one rejected file, however often it was kept.
  EXPECT_TRUE(fs::exists(dir / "veltoro.tab.rejected"));
  EXPECT_FALSE(fs::exists(dir / "veltoro.tab.rejected.1"));
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace veltoro
