// Saving as it goes: where the platform's close may never come (a browser page), a finished
// name, the options left and the high-score view left each write the table file at once, and a
// page's own request saves; on the desktop (the default) none of these writes anything before
// the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "name_entry_keys.h"

namespace veltoro {
namespace {

using namespace name_test;

struct early_save_case {
  const char* what;
  std::function<void(TestGame&)> change;  // from the main menu at rest
  bool saves_in_browser;                  // written when the platform saves as it goes
  bool saves_on_desktop;                  // written on the desktop's platform
};

void leave_options(TestGame& g) {
  g.game.hra_nastavenia();
  g.settle();
  g.game.player2_kind = 0;
  g.game.hra_zaciatok();
}

void leave_high_scores(TestGame& g) {
  g.game.hra_tabulka();
  g.settle();
  g.game.shown_table = 3;
  g.game.hra_zaciatok();
}

void finish_a_name(TestGame& g) {
  win_match(g, false);
  for (const key& k : typing("Al"))
    g.game.name_entry_key(k.code, k.modifiers);
  g.game.name_entry_key(enter.code, enter.modifiers);
}

void leave_a_match(TestGame& g) {
  g.game.hra_suboj();
  g.settle();
  g.game.hra_zaciatok();
}

const early_save_case early_save_cases[] = {
    {"a finished name", finish_a_name, true, false},
    {"the options left", leave_options, true, false},
    {"the high-score view left", leave_high_scores, true, false},
    {"a match left (nothing kept changed)", leave_a_match, false, false},
    // Only a browser page asks so; asked, the game saves on any platform.
    {"the page's own request", [](TestGame& g) { g.game.save_requested(); }, true, true},
};

TEST(EarlySave, APlatformWithoutAReliableCloseSavesEachChangeForGoodAtOnce) {
  for (const early_save_case& c : early_save_cases) {
    for (const bool saves_early : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (saves_early ? ", saving as it goes" : ", desktop"));
      TestGame g(9);
      g.platform.saves_early = saves_early;
      g.start();
      c.change(g);
      const bool written = std::filesystem::exists(g.table_file);
      EXPECT_EQ(written, saves_early ? c.saves_in_browser : c.saves_on_desktop);
      if (written) {
        EXPECT_EQ(std::filesystem::file_size(g.table_file), 3213u);
      }
    }
  }
}

TEST(EarlySave, TheWrittenFileHoldsTheFinishedNameAndTheChangedSettings) {
  TestGame g(9);
  g.platform.saves_early = true;
  g.start();
  leave_options(g);
  finish_a_name(g);
  TestGame again(9, g.table_file);
  again.start();
  EXPECT_EQ(again.game.player2_kind, 0);
  EXPECT_EQ(again.game.tables.at(4, 1).names[+1].view(), "Al");
}

TEST(EarlySave, AfterTheCloseHasBegunARequestWritesNothingMore) {
  TestGame g(9);
  g.platform.saves_early = true;
  g.start();
  g.game.closing = true;
  g.game.save_requested();
  EXPECT_FALSE(std::filesystem::exists(g.table_file));
}

}  // namespace
}  // namespace veltoro
