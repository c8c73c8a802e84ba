// The table file as desktops have it: two copies of the game in one folder, a file the game
// rejects, a umask, a symbolic link, leftovers of a crashed save, and a save that fails with
// the player told in a message box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/scores/table_image.h"
#include "file_conditions.h"
#include "platform/files/file_leftovers.h"
#include "support/finished_rows.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

using namespace file_test;
namespace fs = std::filesystem;

std::vector<std::string> sorted_entries(const fs::path& dir) {
  std::vector<std::string> names = entries_of(dir);
  std::sort(names.begin(), names.end());
  return names;
}

class SharedFile : public testing::Test {
 protected:
  SharedFile() : dir(temporary_path("shared")), file((dir / "veltoro.tab").string()) {
    fs::create_directories(dir);
  }
  ~SharedFile() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
  }
  // A valid file whose table 1 holds ten rows of 5000, 4900, ... named "Start 1".."Start 10".
  void write_start_file() {
    TestGame writer(30, file);
    for (int r = 1; r <= table_rows; ++r) {
      writer.game.tables.at(1, r).score = static_cast<uint16_t>(5100 - 100 * r);
      writer.game.tables.at(1, r).names[+1].assign("Start " + std::to_string(r));
    }
    writer.game.save_tables();
  }

  fs::path dir;
  std::string file;
};

TEST_F(SharedFile, TwoCopiesEachFinishingANameKeepBothInEitherClosingOrder) {
  for (const bool start_file : {false, true}) {
    for (const bool first_closes_first : {true, false}) {
      SCOPED_TRACE(std::string(start_file ? "from a file" : "from no file") +
                   (first_closes_first ? ", first closes first" : ", second closes first"));
      fs::remove(file);
      if (start_file)
        write_start_file();
      TestGame first(1, file);
      TestGame second(2, file);  // each has its own random default rows when there is no file
      finish_name(first.game, 1, 4950, "Ann");
      finish_name(second.game, 1, 4350, "Bob");
      second.game.player1_colour = 4;  // the settings of the copy that closes last win
      first.game.player1_colour = 3;
      TestGame& early = first_closes_first ? first : second;
      TestGame& late = first_closes_first ? second : first;
      early.game.save_tables();
      late.game.save_tables();

      TestGame reader(3, file);
      const std::vector<std::string> names = names_of(reader.game, 1);
      EXPECT_EQ(count_of(names, "Ann"), 1);
      EXPECT_EQ(count_of(names, "Bob"), 1);
      EXPECT_EQ(reader.game.player1_colour, late.game.player1_colour);
      // The rows both started from are there once each; the file holds ten rows in order.
      for (int r = 1; r < table_rows; ++r)
        EXPECT_GE(reader.game.tables.at(1, r).score, reader.game.tables.at(1, r + 1).score);
      std::vector<std::string> unique = names;
      std::sort(unique.begin(), unique.end());
      if (start_file) {
        EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
      }
      EXPECT_EQ(sorted_entries(dir), std::vector<std::string>{"veltoro.tab"});
    }
  }
}

TEST_F(SharedFile, TheMergeGoesOnWhenTheOtherCopysFileIsDamagedOrMissing) {
  write_start_file();
  struct Case {
    const char* name;
    bool remove;
    std::size_t damaged_byte;
  };
  const Case cases[] = {{"removed", true, 0}, {"a byte changed", false, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_start_file();
    TestGame mine(1, file);
    finish_name(mine.game, 1, 4950, "Ann");
    if (c.remove) {
      fs::remove(file);
    } else {
      std::vector<uint8_t> bytes = read_bytes(file);
      bytes[c.damaged_byte] ^= 0x40;
      write_bytes(file, bytes);
    }
    const std::vector<uint8_t> damaged = read_bytes(file);
    testing::internal::CaptureStderr();
    mine.game.save_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    TestGame reader(3, file);
    EXPECT_EQ(names_of(reader.game, 1), names_of(mine.game, 1));
    EXPECT_EQ(count_of(names_of(reader.game, 1), "Ann"), 1);
    if (!c.remove) {
      EXPECT_EQ(read_bytes(file + ".rejected"), damaged);
      EXPECT_NE(errors.find(file + ".rejected"), std::string::npos) << errors;
      fs::remove(file + ".rejected");
    }
  }
}

TEST_F(SharedFile, ARejectedFileIsKeptBesideItBeforeItIsReplaced) {
  write_start_file();
  const std::vector<uint8_t> valid = read_bytes(file);
  std::vector<uint8_t> too_long = valid;
  too_long.push_back(0);
  std::vector<uint8_t> out_of_range = valid;
  out_of_range[table_image_size + 5] = 8;  // player 1's colour
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* keepsake;  // the keepsake it gets, beside one made earlier
  };
  const Case cases[] = {{"one byte too long", too_long, "veltoro.tab.rejected"},
                        {"a setting out of range", out_of_range, "veltoro.tab.rejected.1"},
                        {"the first bytes again", too_long, "veltoro.tab.rejected"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(file, c.bytes);
    TestGame g(5, file);
    EXPECT_EQ(g.game.tables.at(1, 1).names[+1].view().substr(0, 5), "The V");  // the defaults
    testing::internal::CaptureStderr();
    g.game.save_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    const fs::path keepsake = dir / c.keepsake;
    EXPECT_EQ(read_bytes(keepsake.string()), c.bytes);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find(fs::absolute(keepsake).string()), std::string::npos) << errors;
    EXPECT_EQ(read_bytes(file).size(), table_file_size);
  }
  EXPECT_EQ(sorted_entries(dir), (std::vector<std::string>{"veltoro.tab", "veltoro.tab.rejected",
                                                           "veltoro.tab.rejected.1"}));
}

TEST_F(SharedFile, ARejectedFileThatCannotBeKeptIsNotReplaced) {
  write_start_file();
  std::vector<uint8_t> rejected = read_bytes(file);
  rejected.pop_back();
  write_bytes(file, rejected);
  TestGame g(5, file);
  permissions_bind bound;
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  if (!cannot_create_in(dir))
    GTEST_SKIP() << "this process can create files in a read-only folder";
  testing::internal::CaptureStderr();
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("cannot be kept"), std::string::npos) << errors;
  EXPECT_EQ(read_bytes(file), rejected);
  ASSERT_EQ(g.platform.errors_shown.size(), 1u);
  const std::string& text = g.platform.errors_shown[0].text;
  EXPECT_NE(text.find("which the game rejected, is left as it was"), std::string::npos) << text;
  EXPECT_EQ(text.find("holds the high scores as they were"), std::string::npos) << text;
}

TEST_F(SharedFile, ANewFileTakesTheUmaskAndAnOldOneKeepsItsMode) {
  struct Case {
    mode_t umask;
    mode_t expected;
  };
  for (const Case c : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}, Case{0, 0666}}) {
    SCOPED_TRACE(c.umask);
    fs::remove(file);
    const mode_t old = ::umask(c.umask);
    {
      TestGame g(5, file);
      g.game.save_tables();
    }
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.expected);
  }
  ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
  const mode_t old = ::umask(077);
  {
    TestGame g(5, file);
    g.game.save_tables();
  }
  ::umask(old);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0604u);
}

TEST_F(SharedFile, ALinkedFileIsReplacedInItsOwnFolderAndTheLinkStays) {
  const fs::path synced = dir / "synced";
  const fs::path deeper = dir / "deeper";
  fs::create_directories(synced);
  fs::create_directories(deeper);
  struct Case {
    const char* name;
    fs::path link_text;                                     // what veltoro.tab points to
    fs::path target;                                        // the file that must be replaced
    std::vector<std::pair<fs::path, fs::path>> more_links;  // further links (where, pointing to)
  };
  const Case cases[] = {
      {"absolute", synced / "scores.tab", synced / "scores.tab", {}},
      {"relative", "synced/scores.tab", synced / "scores.tab", {}},
      {"a chain of two",
       "deeper/hop.tab",
       synced / "scores.tab",
       {{deeper / "hop.tab", "../synced/scores.tab"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    fs::remove(c.target);
    for (const auto& [where, to] : c.more_links) {
      fs::remove(where);
      fs::create_symlink(to, where);
    }
    fs::create_symlink(c.link_text, file);
    {
      TestGame g(5, file);  // dangling link: the first save makes the target
      finish_name(g.game, 2, 2000, "Through the link");
      g.game.save_tables();
    }
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), c.link_text);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(c.target)));
    {
      TestGame g(6, file);
      EXPECT_EQ(g.game.tables.at(2, 1).names[+1].view(), "Through the link");
      finish_name(g.game, 2, 3000, "Second save");
      g.game.save_tables();
    }
    EXPECT_TRUE(fs::is_symlink(file));
    TestGame reader(7, c.target.string());
    EXPECT_EQ(reader.game.tables.at(2, 1).names[+1].view(), "Second save");
    EXPECT_EQ(reader.game.tables.at(2, 2).names[+1].view(), "Through the link");
    EXPECT_EQ(sorted_entries(synced), std::vector<std::string>{"scores.tab"});
  }
}

TEST_F(SharedFile, ALinkThatLeadsNowhereIsToldAndLeftAlone) {
  TestGame g(5, file);
  fs::create_symlink("veltoro.tab", file);  // a link to itself, made while the game ran
  testing::internal::CaptureStderr();
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("cannot follow the link"), std::string::npos) << errors;
  EXPECT_EQ(fs::read_symlink(file), "veltoro.tab");
  ASSERT_EQ(g.platform.errors_shown.size(), 1u);
  EXPECT_EQ(g.platform.errors_shown[0].text.find("old file is kept"), std::string::npos);
}

// The id of a process that has ended.
pid_t ended_process() {
  const pid_t child = fork();
  if (child == 0)
    _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

void age(const fs::path& path, std::time_t seconds) {
  const std::time_t then = std::time(nullptr) - seconds;
  const timeval times[2] = {{then, 0}, {then, 0}};
  ::utimes(path.c_str(), times);
}

TEST_F(SharedFile, ASaveClearsOldLeftoversOfSavesWhoseProcessIsGone) {
  const pid_t gone = ended_process();
  const std::string stem = ".veltoro.tab.";
  struct Case {
    std::string name;
    std::time_t age_s;
    bool cleared;
  };
  const Case cases[] = {
      {stem + std::to_string(gone) + "-0.tmp", 3600, true},
      {stem + std::to_string(gone) + "-7.tmp", leftover_age_s, true},
      {stem + std::to_string(gone) + "-1.tmp", 5, false},            // a save may still run
      {stem + std::to_string(::getppid()) + "-0.tmp", 3600, false},  // its process runs
      {stem + "x-0.tmp", 3600, false},
      {".other.tab." + std::to_string(gone) + "-0.tmp", 3600, false},
      {stem + std::to_string(gone) + "-0.tmp.keep", 3600, false},
  };
  for (const Case& c : cases) {
    write_bytes((dir / c.name).string(), {1, 2, 3});
    age(dir / c.name, c.age_s);
  }
  TestGame g(5, file);
  g.game.save_tables();
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(dir / c.name), !c.cleared) << c.name;
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(SharedFile, AFailedSaveIsShownNamingTheFileTheReasonAndWhereTheScoresAre) {
  {
    TestGame g(5, file);  // nothing was saved before, and nothing can be made in the folder
    permissions_bind bound;
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    if (!cannot_create_in(dir))
      GTEST_SKIP() << "this process can create files in a read-only folder";
    testing::internal::CaptureStderr();
    g.game.save_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("the old file is kept"), std::string::npos) << errors;
    ASSERT_EQ(g.platform.errors_shown.size(), 1u);
    const std::string& text = g.platform.errors_shown[0].text;
    EXPECT_NE(text.find(fs::absolute(file).string()), std::string::npos) << text;
    EXPECT_NE(text.find("Permission denied"), std::string::npos) << text;
    EXPECT_EQ(text.find("old file is kept"), std::string::npos) << text;
    EXPECT_NE(text.find("no earlier file"), std::string::npos) << text;
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  }
  write_start_file();
  const std::vector<uint8_t> valid = read_bytes(file);
  TestGame g(5, file);
  finish_name(g.game, 1, 9000, "Never saved");
  testing::internal::CaptureStderr();
  {
    file_size_limit limit(1000);
    EXPECT_THROW(g.game.FormClose(), ProcessEnded);
  }
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("the old file is kept"), std::string::npos) << errors;
  ASSERT_EQ(g.platform.errors_shown.size(), 1u);
  const std::string& text = g.platform.errors_shown[0].text;
  EXPECT_NE(text.find("File too large"), std::string::npos) << text;
  EXPECT_NE(text.find("The old file is kept"), std::string::npos) << text;
  EXPECT_EQ(read_bytes(file), valid);
}

TEST_F(SharedFile, ASaveThatSucceedsShowsNothingAndAClosedGameSavesOnce) {
  TestGame g(5, file);
  finish_name(g.game, 0, 9000, "Saved once");
  EXPECT_THROW(g.game.FormClose(), ProcessEnded);
  EXPECT_TRUE(g.platform.errors_shown.empty());
  const std::vector<uint8_t> saved = read_bytes(file);
  // A second close reaching the game (the display lost while the first one saved) ends the
  // process again without another save.
  finish_name(g.game, 0, 9500, "Never saved");
  EXPECT_THROW(g.game.FormClose(), ProcessEnded);
  EXPECT_EQ(read_bytes(file), saved);
}

}  // namespace
}  // namespace veltoro
