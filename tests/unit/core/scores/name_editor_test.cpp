// The name editor alone: what each key release does to the text, the caret and the code state,
// and what it reports to the game.
#include "core/scores/name_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys.h"
#include "core/scores/name_keys.h"

namespace veltoro {
namespace {

struct press {
  uint16_t key;
  uint8_t modifiers = 0;
};

// The presses that type text: letters as they are, capitals with Shift, digits and space.
std::vector<press> typing(const std::string& text) {
  std::vector<press> keys;
  for (char c : text) {
    if (c >= 'a' && c <= 'z')
      keys.push_back({static_cast<uint16_t>(c - 32)});
    else if (c >= 'A' && c <= 'Z')
      keys.push_back({static_cast<uint16_t>(c), mod_shift});
    else
      keys.push_back({static_cast<uint16_t>(c)});
  }
  return keys;
}

std::vector<press> then(std::vector<press> keys, std::initializer_list<press> more) {
  keys.insert(keys.end(), more);
  return keys;
}

name_editor edited(const std::vector<press>& keys) {
  name_editor editor{"|"};
  for (const press& p : keys)
    editor.key(p.key, p.modifiers);
  return editor;
}

TEST(NameEditor, KeysEditTheTextAroundTheCaret) {
  struct Case {
    const char* name;
    std::vector<press> keys;
    std::string text;
    uint8_t caret;
  };
  const Case cases[] = {
      {"typing", typing("Ab 1"), "Ab 1|", 5},
      {"Left, then a letter before", then(typing("ab"), {{vk::left}, {'C'}}), "ac|b", 3},
      {"Home, Backspace does nothing", then(typing("ab"), {{vk::home}, {vk::back}}), "|ab", 1},
      {"Home, Delete", then(typing("ab"), {{vk::home}, {vk::del}}), "|b", 1},
      {"End", then(typing("ab"), {{vk::home}, {vk::end}}), "ab|", 3},
      {"Right stops at the end", then(typing("a"), {{vk::right}, {vk::right}}), "a|", 2},
      {"acute accent", {{vk::oem_5}, {'E'}}, "\xe9|", 2},
      {"caron accent, capital", {{vk::oem_5, mod_shift}, {'C', mod_shift}}, "\xc8|", 2},
      {"Shift released keeps the accent", {{vk::oem_5}, {vk::shift}, {'A'}}, "\xe1|", 2},
      {"another key ends the accent", {{vk::oem_5}, {vk::left}, {'E'}}, "e|", 2},
      {"no such accented letter", {{vk::oem_5}, {'B'}}, "b|", 2},
      {"shifted digit", {{'1', mod_shift}}, "!|", 2},
      {"Ctrl with a letter types nothing", {{'X', mod_ctrl}}, "|", 1},
      {"thirty characters at most", typing(std::string(35, 'z')), std::string(30, 'z') + "|", 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const name_editor editor = edited(c.keys);
    EXPECT_EQ(editor.text, c.text);
    EXPECT_EQ(editor.caret, c.caret);
  }
}

TEST(NameEditor, ReportsRedrawsTheEndOfTheNameAndDecorations) {
  struct Case {
    const char* name;
    std::vector<press> before;
    press key;
    name_key_result result;
    std::string text;
  };
  const Case cases[] = {
      {"a letter", {}, {'A'}, {.redraw_row = true}, "a|"},
      {"a letter with no room still redraws",
       typing(std::string(30, 'q')),
       {'A'},
       {.redraw_row = true},
       std::string(30, 'q') + "|"},
      {"Left", typing("a"), {vk::left}, {.redraw_row = true}, "|a"},
      {"Shift released", {}, {vk::shift}, {}, "|"},
      {"the dead key", {}, {vk::oem_5}, {}, "|"},
      {"Enter takes the caret out",
       then(typing("ab"), {{vk::left}}),
       {vk::enter},
       {.redraw_row = true, .finished = true},
       "ab"},
      {"Up toggles the emblem", {}, {vk::up}, {.redraw_row = true, .style_toggle = 1 << 3}, "|"},
      {"Ctrl+L toggles the ladybird",
       {},
       {'L', mod_ctrl},
       {.redraw_row = true, .style_toggle = 1 << 6},
       "|"},
      {"the tolbina code",
       {{'T', mod_ctrl}, {'O', mod_ctrl}, {vk::control}, {'L'}},
       {'B'},
       {.redraw_row = true, .style_toggle = 1 << 4},
       "|"},
      {"the martan code",
       {{'M', mod_ctrl}, {vk::control}},
       {'A'},
       {.redraw_row = true, .style_toggle = 1 << 5},
       "|"},
      {"a broken code types its letter",
       {{'M', mod_ctrl}, {vk::left}, {vk::control}},
       {'A'},
       {.redraw_row = true},
       "a|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    name_editor editor = edited(c.before);
    const name_key_result result = editor.key(c.key.key, c.key.modifiers);
    EXPECT_EQ(result.redraw_row, c.result.redraw_row);
    EXPECT_EQ(result.finished, c.result.finished);
    EXPECT_EQ(result.style_toggle, c.result.style_toggle);
    EXPECT_EQ(editor.text, c.text);
  }
}

TEST(NameEditor, EnterAndEveryCodeStepEndAPendingAccentOrCode) {
  name_editor editor{"|"};
  editor.key(vk::oem_5, 0);
  EXPECT_EQ(editor.code_state, accent_acute);
  editor.key(vk::enter, 0);
  EXPECT_EQ(editor.code_state, 0);
  editor = name_editor{"|"};
  editor.key('T', mod_ctrl);
  EXPECT_NE(editor.code_state, 0);
  editor.key(vk::up, 0);  // a whole code of its own, which ends the one under way
  EXPECT_EQ(editor.code_state, 0);
}

// A caret that is not where the caret place says (a name the game never makes) is left alone
// by the editing keys, and nothing is typed into it.
TEST(NameEditor, ACaretOutOfPlaceIsNeverMovedOrTypedAround) {
  for (uint8_t caret : {0, 1, 3, 9}) {
    SCOPED_TRACE(int(caret));
    for (uint16_t key :
         {vk::left, vk::right, vk::home, vk::end, vk::back, vk::del, uint16_t{'A'}}) {
      name_editor editor{"a|b", caret};
      editor.key(key, 0);
      EXPECT_EQ(editor.text, "a|b") << key;
      EXPECT_EQ(editor.caret, caret) << key;
    }
  }
}

}  // namespace
}  // namespace veltoro
