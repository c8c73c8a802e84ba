// The table file coming back from a bad moment: a file unreadable at start but readable at the
// close is merged with, and a folder already full of keepsakes does not stop a save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_conditions.h"
#include "support/scores_folder.h"

namespace veltoro {
namespace {

using namespace file_test;
namespace fs = std::filesystem;

using TableFileRecovery = ScoresFolder;

TEST_F(TableFileRecovery, AFileUnreadableAtStartButReadableAtTheCloseIsMergedWith) {
  write_start_file();
  permissions_bind bound;
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  if (!unreadable_files_are_unreadable(dir))
    GTEST_SKIP() << "this process can read files of mode 000";
  testing::internal::CaptureStderr();
  TestGame g(5, file);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(count_of(names_of(g.game, 1), "Start"), 0) << "the default tables meanwhile";
  finish_name(g.game, 1, 9000, "Late");
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  g.game.save_tables();
  EXPECT_TRUE(g.platform.errors_shown.empty());
  TestGame reader(6, file);
  const std::vector<std::string> names = names_of(reader.game, 1);
  EXPECT_EQ(count_of(names, "Start"), 1);
  EXPECT_EQ(count_of(names, "Late"), 1);
}

TEST_F(TableFileRecovery, AThousandKeepsakesOfOtherBytesDoNotStopTheSave) {
  for (int n = 0; n < 1000; ++n) {
    const std::string name = "veltoro.tab.rejected" + (n == 0 ? "" : "." + std::to_string(n));
    write_bytes((dir / name).string(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)});
  }
  const std::vector<uint8_t> rejected{'n', 'o', 't', ' ', 'o', 'u', 'r', 's'};
  write_bytes(file, rejected);
  TestGame g(5, file);
  finish_name(g.game, 1, 9000, "Saved");
  testing::internal::CaptureStderr();
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(g.platform.errors_shown.empty()) << errors;
  std::vector<std::string> new_keepsakes;
  for (const std::string& name : entries_of(dir)) {
    if (name.starts_with("veltoro.tab.rejected.") && name.find('-') != std::string::npos)
      new_keepsakes.push_back(name);
  }
  ASSERT_EQ(new_keepsakes.size(), 1u);
  EXPECT_EQ(read_bytes((dir / new_keepsakes[0]).string()), rejected);
  EXPECT_NE(errors.find(new_keepsakes[0]), std::string::npos) << errors;
  TestGame reader(6, file);
  EXPECT_EQ(count_of(names_of(reader.game, 1), "Saved"), 1);
}

TEST_F(TableFileRecovery, TheLaunchersFallbackFolderIsToldOnceWhenTheGameStarts) {
  TestGame g(5, file);
  g.game.notice_data_fallback("/home/ann/.local/share/veltoro");
  EXPECT_TRUE(g.platform.notices_shown.empty()) << "not before the window is up";
  g.start();
  g.run_for(2000);
  ASSERT_EQ(g.platform.notices_shown.size(), 1u);
  const std::string& text = g.platform.notices_shown[0].text;
  EXPECT_NE(text.find("/home/ann/.local/share/veltoro"), std::string::npos) << text;
  EXPECT_NE(text.find(fs::current_path().string()), std::string::npos) << text;
  EXPECT_NE(text.find("TMPDIR"), std::string::npos) << text;
}

}  // namespace
}  // namespace veltoro
