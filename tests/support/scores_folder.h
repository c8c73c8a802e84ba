#pragma once
// A fixture for tests of the table file: a fresh folder of its own, the file's path in it, and
// a valid file to start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/finished_rows.h"
#include "support/test_game.h"

namespace veltoro {

class ScoresFolder : public testing::Test {
 protected:
  ScoresFolder()
      : dir(temporary_path("scores")), file((std::filesystem::path(dir) / "veltoro.tab").string()) {
    std::filesystem::create_directories(dir);
  }
  ~ScoresFolder() override {
    std::error_code ignored;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(dir, ignored);
  }
  // Writes a valid file whose table 1 holds a row named "Start".
  void write_start_file() {
    TestGame writer(30, file);
    finish_name(writer.game, 1, 5000, "Start");
    writer.game.save_tables();
  }

  std::filesystem::path dir;
  std::string file;
};

}  // namespace veltoro
