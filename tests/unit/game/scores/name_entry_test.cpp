// Name entry, one key release at a time: the editing keys, the character maps, the dead key,
// the hidden decoration codes, the write-back and the redraw of the row alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "name_entry_keys.h"

namespace veltoro {
namespace {

using namespace name_test;

class NameEntry : public testing::Test {
 protected:
  NameEntry() : g(9) {
    g.start();
    win_match(g, false);  // rank 1 of table 4, second name "ExperT"
  }

  void press(const std::vector<key>& keys) {
    for (const key& k : keys)
      g.game.name_entry_key(k.code, k.modifiers);
  }
  std::string name() const {
    return std::string(g.game.edit_entry.names[g.game.edit_field].view());
  }
  const tscore_row& table_row() const {
    return g.game.tables.at(g.game.shown_table, g.game.edit_row);
  }
  // Starts the first name afresh: the caret alone, no accent or code under way.
  void reset_name() {
    g.game.edit_entry.names[+1].assign("|");
    g.game.edit_cursor = 1;
    g.game.code_state = 0;
  }

  TestGame g;
};

TEST_F(NameEntry, EditingKeysMoveTheCaretAndRemoveCharacters) {
  struct Case {
    const char* name;
    std::vector<key> keys;
    const char* expected;
  };
  const auto keys = [](std::vector<key> typed, std::initializer_list<key> more) {
    typed.insert(typed.end(), more);
    return typed;
  };
  const Case cases[] = {
      {"a b Left c", keys(typing("ab"), {left, letter('c')}), "ac|b"},
      {"Home then Backspace", keys(typing("ab"), {home, backspace}), "|ab"},
      {"End then Delete", keys(typing("ab"), {home, end, del}), "ab|"},
      {"Delete after the caret", keys(typing("ab"), {home, del}), "|b"},
      {"Backspace in the middle", keys(typing("abc"), {left, backspace}), "a|c"},
      {"Left stops at the start", keys(typing("ab"), {left, left, left, letter('x')}), "x|ab"},
      {"Right stops at the end", keys(typing("ab"), {home, right, right, right, letter('x')}),
       "abx|"},
      {"Backspace on the caret alone", {backspace, del, left, right}, "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_name();
    press(c.keys);
    EXPECT_EQ(name(), c.expected);
    EXPECT_EQ(name()[g.game.edit_cursor - 1], '|');
  }
}

TEST_F(NameEntry, EveryEditingKeyRedrawsTheRowEvenWhenItChangesNothing) {
  for (const key k : {home, backspace, end, del, left, right}) {
    const int presents = g.platform.presents;
    press({k});
    EXPECT_EQ(g.platform.presents, presents + 1) << "key " << k.code;
  }
  EXPECT_EQ(name(), "|");
}

TEST_F(NameEntry, ThirtyCharactersFitAndAFurtherOneIsDropped) {
  press(typing("abcdefghijklmnopqrstuvwxyzabcd"));
  ASSERT_EQ(name(), "abcdefghijklmnopqrstuvwxyzabcd|");
  const int presents = g.platform.presents;
  press({letter('z')});
  EXPECT_EQ(name(), "abcdefghijklmnopqrstuvwxyzabcd|");
  EXPECT_EQ(g.platform.presents, presents + 1);
  press({home, letter('z')});
  EXPECT_EQ(name(), "|abcdefghijklmnopqrstuvwxyzabcd");
  press({del, end, backspace});
  EXPECT_EQ(name(), "bcdefghijklmnopqrstuvwxyzabc|");
  press({letter('q')});
  EXPECT_EQ(name(), "bcdefghijklmnopqrstuvwxyzabcq|");
}

TEST_F(NameEntry, DigitsAndPunctuationFollowTheUsMapsWithAndWithoutShift) {
  struct Case {
    key k;
    char expected;
  };
  const Case cases[] = {
      {{32}, ' '},
      {{48}, '0'},
      {{57}, '9'},
      {{96}, '0'},
      {{105}, '9'},
      {{106}, '*'},
      {{107}, '+'},
      {{109}, '-'},
      {{111}, '/'},
      {{186}, ';'},
      {{187}, '='},
      {{188}, ','},
      {{189}, '-'},
      {{190}, '.'},
      {{191}, '/'},
      {{192}, '`'},
      {{197}, '.'},
      {{219}, '['},
      {{221}, ']'},
      {{222}, '\''},
      {{48, mod_shift}, ')'},
      {{49, mod_shift}, '!'},
      {{50, mod_shift}, '@'},
      {{51, mod_shift}, '#'},
      {{52, mod_shift}, '$'},
      {{53, mod_shift}, '%'},
      {{54, mod_shift}, '^'},
      {{55, mod_shift}, '&'},
      {{56, mod_shift}, '*'},
      {{57, mod_shift}, '('},
      {{186, mod_shift}, ':'},
      {{187, mod_shift}, '+'},
      {{188, mod_shift}, '<'},
      {{189, mod_shift}, '_'},
      {{190, mod_shift}, '>'},
      {{191, mod_shift}, '?'},
      {{192, mod_shift}, '~'},
      {{219, mod_shift}, '{'},
      {{221, mod_shift}, '}'},
      {{222, mod_shift}, '"'},
      {{'Q'}, 'q'},
      {{'Q', mod_shift}, 'Q'},
  };
  for (const Case& c : cases) {
    reset_name();
    press({c.k});
    EXPECT_EQ(name(), std::string(1, c.expected) + "|")
        << "key " << c.k.code << " modifiers " << int{c.k.modifiers};
  }
}

TEST_F(NameEntry, CtrlAltAndUnmappedShiftedKeysTypeNothing) {
  const key silent[] = {{'A', mod_ctrl},
                        {'A', mod_alt},
                        {'A', mod_ctrl | mod_shift},
                        {'5', mod_alt},
                        {32, mod_shift},
                        {96, mod_shift},
                        {106, mod_shift},
                        {'A', mod_shift | mod_alt}};
  for (const key k : silent) {
    reset_name();
    const int presents = g.platform.presents;
    press({k});
    EXPECT_EQ(name(), "|") << "key " << k.code << " modifiers " << int{k.modifiers};
    EXPECT_EQ(g.platform.presents, presents);
  }
}

TEST_F(NameEntry, TheDeadKeyGivesTheAcuteAndCaronLettersOfTheCodePage) {
  struct Accent {
    char letter;
    uint8_t lower, upper;
  };
  const Accent acute[] = {{'A', 225, 193}, {'E', 233, 201}, {'I', 237, 205}, {'L', 229, 197},
                          {'O', 243, 211}, {'R', 224, 192}, {'U', 250, 218}, {'Y', 253, 221}};
  const Accent caron[] = {{'A', 228, 196}, {'C', 232, 200}, {'D', 239, 207}, {'E', 236, 204},
                          {'L', 190, 188}, {'N', 242, 210}, {'O', 244, 212}, {'R', 248, 216},
                          {'S', 154, 138}, {'T', 157, 141}, {'U', 249, 217}, {'Z', 158, 142}};
  const auto check = [&](key dead, const Accent& a) {
    reset_name();
    press({dead, letter(a.letter), dead, shift_released, with_shift(a.letter)});
    const std::string expected = {static_cast<char>(a.lower), static_cast<char>(a.upper), '|'};
    EXPECT_EQ(name(), expected) << a.letter
                                << (dead.modifiers != 0 ? " with caron" : " with acute");
  };
  for (const Accent& a : acute)
    check(dead_key, a);
  for (const Accent& a : caron)
    check(dead_key_shifted, a);
}

TEST_F(NameEntry, TheAccentLastsAcrossShiftAndEndsWithTheNextKey) {
  struct Case {
    const char* name;
    std::vector<key> keys;
    std::string expected;
  };
  const Case cases[] = {
      {"dead key, A with Shift", {dead_key, with_shift('a')}, "\xC1|"},
      {"dead key with Shift, Shift released, C",
       {dead_key_shifted, shift_released, letter('c')},
       "\xE8|"},
      {"dead key twice stays acute", {dead_key, dead_key, letter('a')}, "\xE1|"},
      {"a letter without an accent comes out plain and ends it",
       {dead_key, letter('b'), letter('a')},
       "ba|"},
      {"a caron letter missing from the acute table", {dead_key, letter('c')}, "c|"},
      {"a digit ends it", {dead_key, {'5'}, letter('a')}, "5a|"},
      {"a letter with Ctrl types nothing and ends it",
       {dead_key, with_ctrl('e'), letter('e')},
       "e|"},
      {"the dead key with Ctrl is no dead key",
       {dead_key, {vk::oem_5, mod_ctrl}, letter('a')},
       "a|"},
      {"Escape ends it", {dead_key, escape, letter('a')}, "a|"},
      {"Caps Lock ends it", {dead_key, {vk::capital}, letter('a')}, "a|"},
      {"Num Lock ends it", {dead_key, {vk::numlock}, letter('e')}, "e|"},
      {"the menu key ends it", {dead_key, {vk::apps}, letter('o')}, "o|"},
      {"the ISO key next to Shift ends it and types nothing",
       {dead_key, {vk::oem_102}, letter('a')},
       "a|"},
      {"keypad Home (Num Lock off) ends it and moves the caret",
       {letter('b'), dead_key, {vk::home}, letter('a')},
       "a|b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_name();
    press(c.keys);
    EXPECT_EQ(name(), c.expected);
  }
}

TEST_F(NameEntry, NoKeyTypesABackslashOrASecondCaret) {
  // Every key code with every modifier set, from idle and from both accent states.
  for (const std::vector<key>& before :
       {std::vector<key>{}, std::vector<key>{dead_key}, std::vector<key>{dead_key_shifted}}) {
    for (uint16_t code = 0; code < 300; ++code) {
      if (code == vk::enter)
        continue;
      for (uint8_t modifiers = 0; modifiers < 8; ++modifiers) {
        reset_name();
        press(before);
        press({{code, modifiers}});
        const std::string typed = name();
        ASSERT_EQ(std::count(typed.begin(), typed.end(), '|'), 1) << code << "/" << int{modifiers};
        ASSERT_EQ(typed.find('\\'), std::string::npos) << code << "/" << int{modifiers};
        ASSERT_EQ(typed[g.game.edit_cursor - 1], '|') << code << "/" << int{modifiers};
        ASSERT_EQ(g.game.screen_state, screen::name_entry);
      }
    }
  }
}

TEST_F(NameEntry, KeysThatOnlyMoveAnAccentOrACodeOnNeitherWriteNorRedraw) {
  press(typing("ab"));
  const tscore_row written = table_row();
  const int presents = g.platform.presents;
  press({dead_key,
         shift_released,
         dead_key_shifted,
         with_ctrl('t'),
         with_ctrl('o'),
         escape,
         {vk::up, mod_alt},
         {vk::control},
         {vk::menu_alt}});
  EXPECT_EQ(g.platform.presents, presents);
  EXPECT_EQ(table_row(), written);
  EXPECT_EQ(name(), "ab|");
}

TEST_F(NameEntry, HiddenCodesToggleTheDecorationsOfTheNameUnderEdit) {
  struct Case {
    const char* name;
    std::vector<key> keys;
    uint8_t bits;  // decoration bits set afterwards
    const char* typed;
  };
  const Case cases[] = {
      {"Up: emblem", {{vk::up}}, 1 << 3, "|"},
      {"Ctrl+L: ladybird", {with_ctrl('l')}, 1 << 6, "|"},
      {"Ctrl+T, Ctrl+O, Ctrl, L, B: tolbina",
       {with_ctrl('t'), with_ctrl('o'), ctrl_released, letter('l'), letter('b')},
       1 << 4,
       "|"},
      {"Ctrl+M, Ctrl, A: martan", {with_ctrl('m'), ctrl_released, letter('a')}, 1 << 5, "|"},
      {"Shift released inside a code does not break it",
       {with_ctrl('t'), shift_released, with_ctrl('o'), ctrl_released, shift_released, letter('l'),
        letter('b')},
       1 << 4,
       "|"},
      {"a code started again from its first key",
       {with_ctrl('m'), with_ctrl('m'), ctrl_released, letter('a')},
       1 << 5,
       "|"},
      {"a code started in an accent state",
       {dead_key, with_ctrl('m'), ctrl_released, letter('a')},
       1 << 5,
       "|"},
      {"the same code twice takes the icon off", {{vk::up}, with_ctrl('l'), {vk::up}}, 1 << 6, "|"},
      {"all four",
       {{vk::up},
        with_ctrl('l'),
        with_ctrl('t'),
        with_ctrl('o'),
        ctrl_released,
        letter('l'),
        letter('b'),
        with_ctrl('m'),
        ctrl_released,
        letter('a')},
       0x78,
       "|"},
      {"a broken code types the key that broke it",
       {with_ctrl('t'), with_ctrl('o'), ctrl_released, letter('x'), letter('l'), letter('b')},
       0,
       "xlb|"},
      {"a wrong key in the middle breaks it",
       {with_ctrl('m'), ctrl_released, letter('b'), letter('a')},
       0,
       "ba|"},
      {"the code keys alone are ordinary keys", typing("lbamto"), 0, "lbamto|"},
      {"Ctrl+O alone starts nothing",
       {with_ctrl('o'), ctrl_released, letter('l'), letter('b')},
       0,
       "lb|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_name();
    g.game.edit_entry.styles[+1] = 6;  // yellow, no decoration
    press(c.keys);
    EXPECT_EQ(g.game.edit_entry.styles[+1], 6 | c.bits);
    EXPECT_EQ(name(), c.typed);
    EXPECT_EQ(table_row().styles[+1], g.game.edit_entry.styles[+1]);
  }
}

TEST_F(NameEntry, ADecorationIsWrittenAndRedrawnAtOnce) {
  const int presents = g.platform.presents;
  press({with_ctrl('m'), ctrl_released});
  EXPECT_EQ(g.platform.presents, presents);
  press({letter('a')});
  EXPECT_EQ(g.platform.presents, presents + 1);
  EXPECT_EQ(table_row().styles[+1] & 0x78, 1 << 5);
}

TEST_F(NameEntry, EachTypedKeyWritesTheRowWithItsCaretIntoTheTable) {
  press(typing("Jo"));
  EXPECT_EQ(table_row().names[+1].view(), "Jo|");
  EXPECT_EQ(table_row().names[-1].view(), "ExperT");
  EXPECT_EQ(table_row(), g.game.edit_entry);
}

TEST_F(NameEntry, TheRedrawPutsTheSavedBandBackAndDrawsTheRowAloneOnIt) {
  press({home});  // the caret alone, drawn on the saved band
  const int band_top = g.game.score_table.y + 30 * g.game.edit_row - 26;
  const auto band = [&] {
    return std::vector<uint32_t>(g.game.back_buffer.row(band_top),
                                 g.game.back_buffer.row(band_top + 30));
  };
  const std::vector<uint32_t> caret_only = band();
  const std::vector<uint32_t> strip(g.game.row_strip.pixels);
  EXPECT_NE(caret_only, strip);  // the caret is drawn
  Bitmap32 frame = g.game.back_buffer;

  press({with_shift('w')});
  EXPECT_NE(band(), caret_only);
  press({backspace});
  EXPECT_EQ(band(), caret_only);  // nothing of the W is left
  // Outside the band nothing changed, and the window shows this very picture.
  for (int y = 0; y < frame_height; ++y) {
    if (y >= band_top && y < band_top + 30)
      continue;
    ASSERT_TRUE(std::equal(frame.row(y), frame.row(y) + frame_width, g.game.back_buffer.row(y)))
        << "line " << y;
  }
  EXPECT_EQ(g.platform.shown.pixels, g.game.back_buffer.pixels);
}

TEST_F(NameEntry, EnterOnAnEmptyNameStoresItEmptyAndShowsTheTable) {
  press({enter});
  EXPECT_EQ(g.game.screen_state, screen::high_scores);
  EXPECT_EQ(g.game.tables.at(4, 1).names[+1].view(), "");
  EXPECT_EQ(g.game.tables.at(4, 1).names[-1].view(), "ExperT");
  EXPECT_EQ(g.game.tables.at(4, 1).score, 1500);
}

TEST_F(NameEntry, WhileAGlideRunsKeysEditButOnlyTheFinishingEnterWrites) {
  g.game.gliding = true;  // as inside the glide into name entry
  const tscore_row blank = table_row();
  const int presents = g.platform.presents;
  press(typing("Al"));
  EXPECT_EQ(name(), "Al|");
  EXPECT_EQ(table_row(), blank);
  EXPECT_EQ(g.platform.presents, presents);
  press({enter});
  EXPECT_EQ(g.game.tables.at(4, 1).names[+1].view(), "Al");
  EXPECT_EQ(g.platform.presents, presents);
}

class NameEntryPersonAgainstPerson : public NameEntry {
 protected:
  NameEntryPersonAgainstPerson() {
    g.game.tables = score_tables{};
    win_match(g, true);  // rank 1 of table 0, both names to type
  }
};

TEST_F(NameEntryPersonAgainstPerson, TheFirstEnterMovesToTheSecondNameTheSecondEndsNameEntry) {
  press(typing("Ann"));
  const int presents = g.platform.presents;
  press({enter});
  EXPECT_EQ(g.game.screen_state, screen::name_entry);
  EXPECT_EQ(g.game.edit_field, -1);
  EXPECT_EQ(g.game.edit_cursor, 1);
  EXPECT_FALSE(g.game.second_name_pending);
  EXPECT_EQ(g.platform.presents, presents + 1);
  EXPECT_EQ(g.game.tables.at(0, 1).names[+1].view(), "Ann");
  EXPECT_EQ(g.game.tables.at(0, 1).names[-1].view(), "|");

  press(typing("Bob"));
  press({{vk::up}, left, left, backspace});
  EXPECT_EQ(name(), "|ob");
  press({enter});
  EXPECT_EQ(g.game.screen_state, screen::high_scores);
  const tscore_row& row = g.game.tables.at(0, 1);
  EXPECT_EQ(row.names[+1].view(), "Ann");
  EXPECT_EQ(row.names[-1].view(), "ob");
  EXPECT_EQ(row.styles[+1], 1);             // player 1's blue, no decoration
  EXPECT_EQ(row.styles[-1], 6 | (1 << 3));  // player 2's yellow with the emblem
}

}  // namespace
}  // namespace veltoro
