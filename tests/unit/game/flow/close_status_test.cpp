// The exit status of a close: 0 when the table file was saved, 1 after the message box when the
// save failed, whichever way the close came.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../scores/file_conditions.h"
#include "platform/keys.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

// Closes the started game the way the test names: the close box, or Esc in the main menu.
void close_game(TestGame& g, bool by_escape) {
  if (by_escape)
    g.platform.queue_key_up(vk::escape);
  else
    g.platform.queue_close();
  g.run_for(100);
}

TEST(CloseStatus, ASavedCloseEndsWith0AndAFailedSaveWith1AfterTheBox) {
  for (const bool by_escape : {false, true}) {
    SCOPED_TRACE(by_escape ? "Esc in the main menu" : "the close box");
    {
      TestGame g;
      g.start();
      close_game(g, by_escape);
      ASSERT_TRUE(g.platform.ended);
      EXPECT_EQ(g.platform.exit_status, 0);
      EXPECT_TRUE(g.platform.errors_shown.empty());
      EXPECT_TRUE(std::filesystem::is_regular_file(g.table_file));
    }
    {
      // No file may grow past 1000 bytes: the save's write fails midway, as on a full disk.
      TestGame g(1);
      g.start();
      testing::internal::CaptureStderr();
      {
        file_test::file_size_limit limit(1000);
        close_game(g, by_escape);
      }
      testing::internal::GetCapturedStderr();
      ASSERT_TRUE(g.platform.ended);
      EXPECT_EQ(g.platform.errors_shown.size(), 1u) << "the box comes first";
      EXPECT_EQ(g.platform.exit_status, 1);
    }
  }
}

}  // namespace
}  // namespace veltoro
