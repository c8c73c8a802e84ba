// The table file's load and save when single file calls fail: a signal's EINTR on any call is
// retried and costs nothing, a failing look at the file is a failure and never a new file, a
// copy stuck in its save or a folder without locks loses no other copy's names, and a rejected
// file is kept by a rename where hard links are refused, or by a copy of its first bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/game/scores/file_conditions.h"
#include "core/scores/table_image.h"
#include "shim_control.h"
#include "support/scores_folder.h"

namespace veltoro {
namespace {

using namespace file_test;
namespace fs = std::filesystem;

class SaveCalls : public ScoresFolder {
 protected:
  void SetUp() override {
    if (!shim::present())
      GTEST_SKIP() << "runs with the call shim preloaded";
  }
  ~SaveCalls() override {
    if (shim::present())
      shim::clear();
  }
  std::vector<std::string> others_than_the_file() const {
    std::vector<std::string> names;
    for (const std::string& name : entries_of(dir))
      if (name != "veltoro.tab")
        names.push_back(name);
    return names;
  }
};

std::set<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::set<std::string> words;
  for (std::string word; in >> word;)
    words.insert(word);
  return words;
}

TEST_F(SaveCalls, AnInterruptedCallAnywhereInASaveIsRetriedAndTheSaveSucceeds) {
  // Each scenario runs once per file call of its save, that call interrupted by a signal.
  struct Scenario {
    const char* name;
    void (*prepare)(const std::string& file);
  };
  const Scenario scenarios[] = {
      {"over the file this copy read", [](const std::string&) {}},
      {"over a file another copy wrote",
       [](const std::string& path) {
         TestGame other(31, path);
         finish_name(other.game, 1, 7000, "Other");
         other.game.save_tables();
       }},
      {"over a rejected file",
       [](const std::string& path) {
         std::vector<uint8_t> bytes = read_bytes(path);
         bytes.pop_back();
         write_bytes(path, bytes);
       }},
  };
  std::set<std::string> interrupted;
  for (const Scenario& s : scenarios) {
    for (int call = 1;; ++call) {
      fs::remove_all(dir);
      fs::create_directories(dir);
      write_start_file();
      TestGame g(5, file);
      s.prepare(file);
      finish_name(g.game, 1, 9000, "Kept");
      shim::fail("", call, EINTR);
      g.game.save_tables();
      const std::string hit = shim::failed_calls();
      shim::clear();
      if (hit.empty())
        break;  // the save made fewer calls than this
      interrupted.merge(words_of(hit));
      EXPECT_TRUE(g.platform.errors_shown.empty()) << s.name << ", " << hit;
      TestGame reader(6, file);
      EXPECT_EQ(count_of(names_of(reader.game, 1), "Kept"), 1) << s.name << ", " << hit;
      for (const std::string& left : others_than_the_file())
        EXPECT_TRUE(left.starts_with("veltoro.tab.rejected")) << s.name << ", " << hit << left;
    }
  }
  for (const char* call : {"openat", "read", "write", "fsync", "close", "fstat", "fchmod",
                           "renameat2", "linkat", "flock", "faccessat"})
    EXPECT_EQ(interrupted.count(call), 1u) << call << " was never interrupted";
}

TEST_F(SaveCalls, AnInterruptedCallInTheLoadIsRetried) {
  write_start_file();
  TestGame g(5, file);
  for (int call = 1;; ++call) {
    g.game.tables = score_tables{};
    shim::fail("", call, EINTR);
    testing::internal::CaptureStderr();
    g.game.load_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string hit = shim::failed_calls();
    shim::clear();
    if (hit.empty())
      break;
    EXPECT_EQ(errors, "") << hit;
    EXPECT_EQ(count_of(names_of(g.game, 1), "Start"), 1) << hit;
  }
}

TEST_F(SaveCalls, ALookAtTheFileThatFailsIsAFailureNeverAFileOfTheWrongMode) {
  struct Case {
    mode_t mode;
  };
  for (const Case c : {Case{0600}, Case{0444}}) {
    for (int call = 1;; ++call) {
      fs::remove_all(dir);
      fs::create_directories(dir);
      write_start_file();
      ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
      const std::vector<uint8_t> before = read_bytes(file);
      TestGame g(5, file);
      finish_name(g.game, 1, 9000, "New");
      shim::fail("fstat", call, EIO);
      testing::internal::CaptureStderr();
      g.game.save_tables();
      testing::internal::GetCapturedStderr();
      const std::string hit = shim::failed_calls();
      shim::clear();
      if (hit.empty())
        break;
      struct stat info {};
      ASSERT_EQ(::stat(file.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 0777, c.mode) << "fstat " << call;
      if (g.platform.errors_shown.empty()) {
        // The call that failed was one the save could do without; the save is whole.
        TestGame reader(6, file);
        EXPECT_EQ(count_of(names_of(reader.game, 1), "New"), 1) << "fstat " << call;
      } else {
        EXPECT_EQ(read_bytes(file), before) << "fstat " << call;
      }
    }
  }
}

// Copy A closes first and stops inside its save (Ctrl+Z, a frozen desktop) at a chosen call,
// after it merged and before its file is in place, while copy B closes; then A goes on. With
// working locks B waits out its patience for the stuck holder and saves; without locks
// (ENOLCK, as on a network file system without its lock service) it saves at once. Where the
// file system swaps two names in one step A takes B's file from the name as it puts its own
// there and merges it in; where it cannot (EINVAL, or no renameat2 at all: ENOSYS) A moves the
// file at the name aside first. Either way both names stay, and nothing is left beside the file.
TEST_F(SaveCalls, ACopyStoppedInItsSaveLosesNoNameOfACopyClosingMeanwhile) {
  struct Race {
    const char* name;
    bool locks_work;
    int swap_error;    // 0: the file system swaps names; else renameat2 always fails with it
    const char* stop;  // the call A stops at
    int nth;           // at its nth call
  };
  const Race races[] = {
      {"stalled lock holder, swap, stopped before its file is flushed", true, 0, "fsync", 1},
      {"stalled lock holder, no renameat2, the name empty", true, ENOSYS, "linkat", 2},
      {"no locks, swap, stopped before its file is flushed", false, 0, "fsync", 1},
      {"no locks, swap, stopped at the swap", false, 0, "renameat2", 1},
      {"no locks, no swap, stopped before its file is flushed", false, EINVAL, "fsync", 1},
      {"no locks, no renameat2, stopped at its first try", false, ENOSYS, "linkat", 1},
      {"no locks, no renameat2, stopped moving the file aside", false, ENOSYS, "renameat", 1},
      {"no locks, no renameat2, the name empty", false, ENOSYS, "linkat", 2},
  };
  const auto arm = [](const Race& race) {
    if (!race.locks_work)
      shim::fail("flock", -1, ENOLCK);
    if (race.swap_error != 0)
      shim::fail("renameat2", -1, race.swap_error);
  };
  for (const Race& race : races) {
    SCOPED_TRACE(race.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    write_start_file();
    TestGame b(6, file);
    finish_name(b.game, 1, 8000, "Bea");
    const pid_t a = ::fork();
    if (a == 0) {
      TestGame g(5, file);
      finish_name(g.game, 1, 9000, "Abe");
      arm(race);
      shim::stop_at(race.stop, race.nth);
      g.game.save_tables();
      ::_exit(g.platform.errors_shown.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(a, &status, WUNTRACED), a);
    ASSERT_TRUE(WIFSTOPPED(status)) << "A stops in its save";
    arm(race);
    b.game.save_tables();
    shim::clear();
    EXPECT_TRUE(b.platform.errors_shown.empty());
    ::kill(a, SIGCONT);
    ASSERT_EQ(::waitpid(a, &status, 0), a);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    TestGame reader(7, file);
    const std::vector<std::string> names = names_of(reader.game, 1);
    EXPECT_EQ(count_of(names, "Abe"), 1);
    EXPECT_EQ(count_of(names, "Bea"), 1);
    EXPECT_EQ(count_of(names, "Start"), 1);
    EXPECT_TRUE(others_than_the_file().empty());
  }
}

// A save that fails tells, in its box and on standard error, what is at the name now: one case
// per state the name can be left in, and the box text that belongs to it.
TEST_F(SaveCalls, AFailedSaveTellsWhatIsAtTheNameNow) {
  struct State {
    const char* name;
    const char* start;                                 // "valid", "rejected" or "none"
    std::vector<std::pair<const char*, int>> refused;  // every such call fails
    const char* box;                                   // what the box says
    const char* line;                                  // what standard error says
    bool file_there;                                   // a file is at the name afterwards
  };
  const State states[] = {
      {"the old file is there",
       "valid",
       {{"write", ENOSPC}},
       "The old file is kept: it still holds",
       "the old file is kept",
       true},
      {"the rejected file is there, its bytes kept too",
       "rejected",
       {{"write", ENOSPC}},
       "which the game rejected, is left as it was;\nits bytes are also kept in",
       "the rejected file is left as it was",
       true},
      {"the rejected file moved to its keepsake",
       "rejected",
       {{"linkat", EPERM}, {"write", ENOSPC}},
       "which the game rejected, was moved to\n",
       "the rejected file was moved to",
       false},
      {"the file there is unreadable",
       "valid",
       {{"read", EIO}},
       "The file there could not be read; it is left as it was",
       "the file there is left as it was",
       true},
      {"no file",
       "none",
       {{"write", ENOSPC}},
       "There was no earlier file there",
       "there was no earlier file",
       false},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (std::string(s.start) != "none")
      write_start_file();
    if (std::string(s.start) == "rejected") {
      std::vector<uint8_t> bytes = read_bytes(file);
      bytes.pop_back();
      write_bytes(file, bytes);
    }
    const std::vector<uint8_t> before =
        fs::exists(file) ? read_bytes(file) : std::vector<uint8_t>{};
    TestGame g(5, file);
    finish_name(g.game, 1, 9000, "Lost");
    for (const auto& [call, error] : s.refused)
      shim::fail(call, -1, error);
    testing::internal::CaptureStderr();
    g.game.save_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    shim::clear();
    ASSERT_EQ(g.platform.errors_shown.size(), 1u);
    const std::string& text = g.platform.errors_shown[0].text;
    EXPECT_NE(text.find(s.box), std::string::npos) << text;
    EXPECT_NE(errors.find(s.line), std::string::npos) << errors;
    EXPECT_EQ(fs::exists(file), s.file_there);
    if (s.file_there) {
      EXPECT_EQ(read_bytes(file), before);
    }
    if (!s.file_there && std::string(s.start) == "rejected") {
      EXPECT_EQ(read_bytes((dir / "veltoro.tab.rejected").string()), before);
      EXPECT_NE(text.find(fs::absolute(dir / "veltoro.tab.rejected").string()), std::string::npos)
          << text;
    }
  }
}

TEST_F(SaveCalls, WithoutHardLinksARejectedFileIsRenamedOrItsFirstBytesCopied) {
  struct Case {
    const char* file_system;
    std::vector<std::pair<const char*, int>> refused;
    off_t size;  // of the rejected file: sparse when large
    bool whole;  // the keepsake holds all of it
  };
  const Case cases[] = {
      {"no hard links", {{"linkat", EPERM}}, 5000, true},
      {"no hard links, a huge sparse file", {{"linkat", EPERM}}, off_t{1} << 30, true},
      {"no hard links nor exclusive renames",
       {{"linkat", EPERM}, {"renameat2", EINVAL}},
       off_t{1} << 30,
       false},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      const std::vector<uint8_t> start{'n', 'o', 't', ' ', 'a', ' ', 't', 'a', 'b'};
      write_bytes(file, start);
      ASSERT_EQ(::truncate(file.c_str(), c.size), 0);
    }
    TestGame g(5, file);
    finish_name(g.game, 1, 9000, "New");
    for (const auto& [call, error] : c.refused)
      shim::fail(call, 1, error);
    testing::internal::CaptureStderr();
    g.game.save_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    shim::clear();
    EXPECT_TRUE(g.platform.errors_shown.empty()) << c.file_system;
    const fs::path keepsake = dir / "veltoro.tab.rejected";
    ASSERT_TRUE(fs::exists(keepsake)) << c.file_system;
    if (c.whole) {
      EXPECT_EQ(fs::file_size(keepsake), static_cast<std::uintmax_t>(c.size)) << c.file_system;
    } else {
      EXPECT_EQ(fs::file_size(keepsake), table_file_size) << c.file_system;
      EXPECT_NE(errors.find("only its first 3213 bytes are kept"), std::string::npos) << errors;
    }
    TestGame reader(6, file);
    EXPECT_EQ(count_of(names_of(reader.game, 1), "New"), 1) << c.file_system;
  }
}

}  // namespace
}  // namespace veltoro
