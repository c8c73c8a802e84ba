// The table file: what a save writes, what a load accepts, and how both behave when the file or
// its folder is in a bad way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/scores/table_image.h"
#include "file_conditions.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

using namespace file_test;
namespace fs = std::filesystem;

// The headless screen is 1920 x 1080 and the window's outer size 646 x 509.
constexpr int centred_top = (1080 - 509) / 2;
constexpr int centred_left = (1920 - 646) / 2;

// Known contents, unlike the defaults in every row and setting.
void fill_known(Tvel& game) {
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      tscore_row& row = game.tables.at(t, r);
      row.score = static_cast<uint16_t>(60000 - 1000 * t - 37 * r);
      row.names[+1].assign("Winner " + std::to_string(t) + "." + std::to_string(r));
      row.names[-1].assign(r % 3 == 0 ? "" : "Loser " + std::to_string(10 * t + r));
      row.styles[+1] = static_cast<uint8_t>(t * 16 + r);
      row.styles[-1] = static_cast<uint8_t>(0xF0 | r);
    }
  }
  game.player1_kind = 3;
  game.player1_colour = 5;
  game.player2_kind = 0;
  game.player2_colour = 2;
  game.shown_table = 4;
  game.platform.set_window_top(100);
  game.platform.set_window_left(50);
}

// True when every table holds the default scores 1100, 1000, ..., 200.
bool default_tables(const Tvel& game) {
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      if (game.tables.at(t, r).score != 1200 - 100 * r)
        return false;
    }
  }
  return true;
}

// Defaults in the tables, the four settings and both window edges.
void expect_fallback(const TestGame& g) {
  EXPECT_TRUE(default_tables(g.game));
  EXPECT_EQ(g.game.player1_kind, 0);
  EXPECT_EQ(g.game.player1_colour, 1);
  EXPECT_EQ(g.game.player2_kind, 2);
  EXPECT_EQ(g.game.player2_colour, 6);
  EXPECT_EQ(g.platform.window.top, centred_top);
  EXPECT_EQ(g.platform.window.left, centred_left);
}

int line_count(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class TableFile : public testing::Test {
 protected:
  TableFile() : dir(temporary_path("tables")), file((dir / "veltoro.tab").string()) {
    fs::create_directories(dir);
  }
  ~TableFile() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
  }

  // A valid file of the known contents, as the game saves it.
  std::vector<uint8_t> saved_known_file() {
    TestGame writer(21, file);
    fill_known(writer.game);
    writer.game.save_tables();
    return read_bytes(file);
  }

  // Loads the file into a game that starts with other window edges and shown_table 0.
  void load_again(TestGame& g) {
    g.platform.window.top = 7;
    g.platform.window.left = 9;
    g.game.shown_table = 0;
    g.game.load_tables();
  }

  fs::path dir;
  std::string file;
};

TEST_F(TableFile, SaveThenLoadRestoresEveryRowSettingTheShownTableAndTheWindow) {
  TestGame writer(21, file);
  fill_known(writer.game);
  writer.game.save_tables();
  EXPECT_EQ(fs::file_size(file), table_file_size);

  TestGame reader(22, file);
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r)
      EXPECT_EQ(reader.game.tables.at(t, r), writer.game.tables.at(t, r)) << t << "/" << r;
  }
  EXPECT_EQ(reader.game.player1_kind, 3);
  EXPECT_EQ(reader.game.player1_colour, 5);
  EXPECT_EQ(reader.game.player2_kind, 0);
  EXPECT_EQ(reader.game.player2_colour, 2);
  EXPECT_EQ(reader.game.shown_table, 4);
  EXPECT_EQ(reader.platform.window.top, 100);
  EXPECT_EQ(reader.platform.window.left, 50);
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"veltoro.tab"});  // no temporary left
}

TEST_F(TableFile, TheTrailerIsPlainAndNotCoveredByTheCheckWord) {
  std::vector<uint8_t> bytes = saved_known_file();
  ASSERT_EQ(bytes.size(), table_file_size);
  const std::vector<uint8_t> trailer(bytes.begin() + table_image_size, bytes.end());
  EXPECT_EQ(std::vector<uint8_t>(trailer.begin() + 4, trailer.end()),
            (std::vector<uint8_t>{3, 5, 0, 2, 4, 100, 0, 50, 0}));
  // Another in-range setting is taken as it stands: player 2 becomes a level-4 computer.
  bytes[table_image_size + 6] = 4;
  write_bytes(file, bytes);
  TestGame reader(22, file);
  EXPECT_EQ(reader.game.player2_kind, 4);
  EXPECT_FALSE(default_tables(reader.game));
}

TEST_F(TableFile, AFileOfAnyOtherSizeGivesTheFallBackAndStaysAsItWas) {
  const std::vector<uint8_t> valid = saved_known_file();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> longer = valid;
  longer.push_back(0);
  std::vector<uint8_t> huge = valid;
  huge.resize(10 * 1024 * 1024, 0x5A);
  const Case cases[] = {{"empty", {}},
                        {"one byte short", std::vector<uint8_t>(valid.begin(), valid.end() - 1)},
                        {"one byte long", longer},
                        {"10 MB", huge}};
  TestGame g(5, file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, c.bytes);
    load_again(g);
    expect_fallback(g);
    EXPECT_EQ(g.game.shown_table, 0);
    EXPECT_EQ(fs::file_size(file), c.bytes.size());
  }
  EXPECT_EQ(read_bytes(file), huge);  // loading never writes
}

TEST_F(TableFile, ChangingAnyOneByteOfTheImageOrOfTheCheckWordGivesTheFallBack) {
  const std::vector<uint8_t> valid = saved_known_file();
  TestGame g(5, file);
  for (std::size_t i = 0; i < table_image_size + 4; ++i) {
    std::vector<uint8_t> bytes = valid;
    bytes[i] = static_cast<uint8_t>(bytes[i] + 1 + i % 255);
    write_bytes(file, bytes);
    load_again(g);
    ASSERT_TRUE(default_tables(g.game)) << "byte " << i;
    ASSERT_EQ(g.game.player1_kind, 0) << "byte " << i;
    ASSERT_EQ(g.platform.window.top, centred_top) << "byte " << i;
  }
}

TEST_F(TableFile, ASettingOutOfRangeGivesTheFallBackButAValidShownTableStays) {
  const std::vector<uint8_t> valid = saved_known_file();  // shown_table 4
  struct Case {
    const char* name;
    std::size_t offset;
    uint8_t value;
    uint8_t shown_table_after;
  };
  const Case cases[] = {
      {"player 1 kind 5", 3204, 5, 4},     {"player 1 colour 8", 3205, 8, 4},
      {"player 2 kind 255", 3206, 255, 4}, {"player 2 colour 8", 3207, 8, 4},
      {"shown table 5", 3208, 5, 0},       {"shown table 7", 3208, 7, 0},
  };
  TestGame g(5, file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = valid;
    bytes[c.offset] = c.value;
    write_bytes(file, bytes);
    load_again(g);
    expect_fallback(g);
    EXPECT_EQ(g.game.shown_table, c.shown_table_after);
  }
}

TEST_F(TableFile, EachWindowEdgeComesBackWhenTheWindowFitsAndIsCentredOtherwise) {
  struct Case {
    const char* name;
    int screen_width, screen_height;
    int top, left;                    // at the save
    int expected_top, expected_left;  // after the load
  };
  const Case cases[] = {
      {"inside", 1920, 1080, 100, 50, 100, 50},
      {"touching the bottom right corner", 1920, 1080, 1080 - 509, 1920 - 646, 571, 1274},
      {"top above the screen", 1920, 1080, -5, 50, centred_top, 50},
      {"right edge past the screen", 1920, 1080, 100, 1275, 100, centred_left},
      {"both edges negative", 1920, 1080, -1, -300, centred_top, centred_left},
      {"screen smaller than the window", 640, 480, 0, 0, -14, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TestGame writer(21, file);
      writer.platform.window.top = c.top;
      writer.platform.window.left = c.left;
      writer.game.save_tables();
    }
    TestGame reader(22, file);
    reader.platform.screen = {c.screen_width, c.screen_height};
    load_again(reader);
    EXPECT_EQ(reader.platform.window.top, c.expected_top);
    EXPECT_EQ(reader.platform.window.left, c.expected_left);
  }
}

TEST_F(TableFile, ADirectoryNamedLikeTheFileGivesTheFallBackAndASaveLeavesItAlone) {
  fs::create_directory(file);
  testing::internal::CaptureStderr();
  TestGame g(5, file);
  const std::string at_start = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line_count(at_start), 1) << at_start;
  EXPECT_NE(at_start.find(file + " is a folder, not a table file; the scores of this run are not "
                                 "kept"),
            std::string::npos)
      << at_start;
  expect_fallback(g);
  fill_known(g.game);
  testing::internal::CaptureStderr();
  g.game.save_tables();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(g.platform.errors_shown.empty());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(fs::is_empty(file));
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFile, APipeNamedLikeTheFileGivesTheFallBackWithoutWaiting) {
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  TestGame g(5, file);  // a blocking open would never come back from here
  expect_fallback(g);
}

TEST_F(TableFile, AnUnreadableFileGivesTheFallBackAndOneLineOnStderr) {
  const std::vector<uint8_t> valid = saved_known_file();
  permissions_bind bound;
  if (!unreadable_files_are_unreadable(dir))
    GTEST_SKIP() << "this process can read files of mode 000";
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  testing::internal::CaptureStderr();
  TestGame g(5, file);
  const std::string errors = testing::internal::GetCapturedStderr();
  expect_fallback(g);
  EXPECT_EQ(line_count(errors), 1) << errors;
  EXPECT_NE(errors.find(file), std::string::npos) << errors;
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(read_bytes(file), valid);
}

TEST_F(TableFile, AFileThatCouldNotBeReadIsNotReplacedByTheDefaultsAtTheSave) {
  // A write-only file: the start cannot read it, while a rename could still replace it.
  const std::vector<uint8_t> valid = saved_known_file();
  permissions_bind bound;
  if (!unreadable_files_are_unreadable(dir))
    GTEST_SKIP() << "this process can read files of mode 000";
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  testing::internal::CaptureStderr();
  TestGame g(5, file);
  expect_fallback(g);
  g.game.tables.at(0, 1).score = 1;
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line_count(errors), 2) << errors;  // the failed read, then the skipped save
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(read_bytes(file), valid);
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFile, AReadOnlyFileLoadsAndIsNotReplacedAtTheSave) {
  const std::vector<uint8_t> valid = saved_known_file();
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  permissions_bind bound;
  testing::internal::CaptureStderr();
  TestGame g(5, file);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(default_tables(g.game));
  EXPECT_EQ(g.game.player1_kind, 3);
  EXPECT_EQ(g.platform.window.top, 100);

  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0)
    GTEST_SKIP() << "this process may write read-only files";
  g.game.tables.at(0, 1).score = 1;
  testing::internal::CaptureStderr();
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line_count(errors), 1) << errors;
  EXPECT_EQ(read_bytes(file), valid);
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFile, ASaveKeepsThePermissionsOfTheOldFile) {
  saved_known_file();
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  TestGame g(5, file);
  g.game.tables.at(2, 2).score = 4;
  g.game.save_tables();
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  TestGame reader(6, file);
  EXPECT_EQ(reader.game.tables.at(2, 2).score, 4);
}

TEST_F(TableFile, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndTheGameStillEnds) {
  const std::vector<uint8_t> valid = saved_known_file();
  TestGame g(5, file);
  fill_known(g.game);
  g.game.tables.at(1, 1).names[+1].assign("Never saved");
  permissions_bind bound;
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  if (!cannot_create_in(dir))
    GTEST_SKIP() << "this process can create files in a read-only folder";
  testing::internal::CaptureStderr();
  EXPECT_THROW(g.game.FormClose(), ProcessEnded);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line_count(errors), 1) << errors;
  EXPECT_EQ(read_bytes(file), valid);
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFile, AWriteThatFailsMidwayKeepsTheOldFileAndTheGameStillEnds) {
  const std::vector<uint8_t> valid = saved_known_file();
  TestGame g(5, file);
  g.game.tables.at(1, 1).names[+1].assign("Never saved");
  testing::internal::CaptureStderr();
  {
    file_size_limit limit(1000);  // the new file stops growing after 1000 of its 3213 bytes
    EXPECT_THROW(g.game.FormClose(), ProcessEnded);
  }
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line_count(errors), 1) << errors;
  EXPECT_EQ(read_bytes(file), valid);
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFile, ASaveOnAFullDiskKeepsTheOldFile) {
  const fs::path disk = dir / "disk";
  small_file_system small(disk, "16k");
  if (!small.mounted())
    GTEST_SKIP() << "this process may not mount a tmpfs";
  const std::string on_disk = (disk / "veltoro.tab").string();
  TestGame g(5, on_disk);
  fill_known(g.game);
  g.game.save_tables();
  const std::vector<uint8_t> valid = read_bytes(on_disk);
  ASSERT_EQ(valid.size(), table_file_size);
  {
    // Fill the rest of the disk.
    std::vector<uint8_t> filler(64 * 1024, 1);
    write_bytes((disk / "filler").string(), filler);
  }
  g.game.tables.at(0, 1).names[+1].assign("Never saved");
  testing::internal::CaptureStderr();
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(line_count(errors), 1) << errors;
  EXPECT_NE(errors.find("No space left"), std::string::npos) << errors;
  EXPECT_EQ(read_bytes(on_disk), valid);
  std::vector<std::string> names = entries_of(disk);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"filler", "veltoro.tab"}));

  fs::remove(disk / "filler");  // with room again, the next save goes through
  g.game.save_tables();
  TestGame reader(6, on_disk);
  EXPECT_EQ(reader.game.tables.at(0, 1).names[+1].view(), "Never saved");
}

TEST_F(TableFile, TheNewFileIsNeverWrittenThroughALinkInItsWay) {
  saved_known_file();
  const fs::path victim = dir / "victim";
  write_bytes(victim.string(), {'k', 'e', 'e', 'p'});
  // The first name a save tries for its new file.
  const fs::path planted = dir / (".veltoro.tab." + std::to_string(::getpid()) + "-0.tmp");
  fs::create_symlink(victim, planted);
  TestGame g(5, file);
  g.game.tables.at(3, 3).score = 3;
  g.game.save_tables();
  EXPECT_EQ(read_bytes(victim.string()), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
  EXPECT_TRUE(fs::is_symlink(planted));
  TestGame reader(6, file);
  EXPECT_EQ(reader.game.tables.at(3, 3).score, 3);
}

TEST_F(TableFile, NamesOfThirtyBytesAndOfEveryByteValueAreSavedLoadedAndDrawn) {
  TestGame writer(21, file);
  int value = 1;
  for (int n = 0; n < 2 * table_count * table_rows; ++n) {
    std::string name;
    while (name.size() < 30) {
      name.push_back(static_cast<char>(value));
      value = value % 255 + 1;
    }
    writer.game.tables.at(n / 20, 1 + n % 20 / 2).names[n % 2 == 0 ? +1 : -1].assign(name);
  }
  writer.game.save_tables();
  TestGame reader(22, file);
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      EXPECT_EQ(reader.game.tables.at(t, r), writer.game.tables.at(t, r)) << t << "/" << r;
      EXPECT_EQ(reader.game.tables.at(t, r).names[+1].length, 30);
    }
  }
  // Every table of such names draws.
  reader.game.score_table.x = 5;
  reader.game.score_table.y = 5;
  for (uint8_t t = 0; t < table_count; ++t) {
    reader.game.shown_table = t;
    reader.game.prekresli(true);
  }
  EXPECT_EQ(reader.platform.presents, table_count);
}

}  // namespace
}  // namespace veltoro
