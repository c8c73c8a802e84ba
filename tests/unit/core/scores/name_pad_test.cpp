// Name entry by pad, through the real name editor: the key releases each pad button gives, and
// what they do to the name.
#include "core/scores/name_pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scores/name_keys.h"

namespace veltoro {
namespace {

// A fresh name under edit: the caret alone.
name_editor empty_name() {
  return name_editor{std::string(1, name_caret), 1, 0};
}

// Applies the pad releases to the editor through their key releases, noting whether one of them
// finished the name or toggled a decoration.
struct pad_run {
  name_editor editor = empty_name();
  bool finished = false;
  uint8_t toggled = 0;

  void press(pad_button button) {
    for (const KeyRelease& key : name_pad_keys(editor, button)) {
      const name_key_result result = editor.key(key.code, key.modifiers);
      finished = finished || result.finished;
      toggled |= result.style_toggle;
    }
  }
  void press(std::initializer_list<pad_button> buttons) {
    for (pad_button button : buttons)
      press(button);
  }
};

TEST(NamePadLetters, HoldsLettersDigitsSpaceAndTheAccentedLettersOnce) {
  const std::string_view letters = name_pad_letters();
  EXPECT_EQ(letters.substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(letters.substr(26, 26), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(letters.substr(52, 11), "0123456789 ");
  // 8 acute and 12 caron letters, each as capital and small letter.
  EXPECT_EQ(letters.size(), 63u + 40u);
  for (std::size_t i = 0; i < letters.size(); ++i)
    EXPECT_EQ(letters.find(letters[i]), i) << "character " << int(uint8_t(letters[i])) << " twice";
  EXPECT_NE(letters.find('\xC1'), std::string_view::npos);  // Á
  EXPECT_NE(letters.find('\x9E'), std::string_view::npos);  // ž
  EXPECT_EQ(letters.find(name_caret), std::string_view::npos);
}

TEST(NamePadLetters, EachTypesItselfThroughTheEditor) {
  for (const char c : name_pad_letters()) {
    name_editor editor = empty_name();
    for (const KeyRelease& key : keys_typing(static_cast<uint8_t>(c)))
      editor.key(key.code, key.modifiers);
    EXPECT_EQ(editor.text, std::string(1, c) + name_caret) << "character " << int(uint8_t(c));
  }
}

TEST(NamePad, UpStepsThroughTheWholeListAndRoundAgain) {
  pad_run run;
  const std::string_view letters = name_pad_letters();
  for (std::size_t i = 0; i < letters.size(); ++i) {
    run.press(pad_button::up);
    ASSERT_EQ(run.editor.text, std::string(1, letters[i]) + name_caret) << "step " << i;
  }
  run.press(pad_button::up);
  EXPECT_EQ(run.editor.text, std::string("A") + name_caret);
  EXPECT_EQ(run.toggled, 0);
  EXPECT_FALSE(run.finished);
}

TEST(NamePad, DownStepsBackwardsFromTheLastLetter) {
  pad_run run;
  const std::string_view letters = name_pad_letters();
  for (std::size_t i = letters.size(); i-- > 0;) {
    run.press(pad_button::down);
    ASSERT_EQ(run.editor.text, std::string(1, letters[i]) + name_caret) << "step " << i;
  }
  run.press(pad_button::down);
  EXPECT_EQ(run.editor.text, std::string(1, letters.back()) + name_caret);
  EXPECT_EQ(run.toggled, 0);
}

TEST(NamePad, SpellsANameWithStepsAndMovesOn) {
  using enum pad_button;
  pad_run run;
  // B by two steps up; A and right at the name's end each begin a new letter (A), stepped on to F.
  run.press({up, up, a, right, up, up, up, up, up});
  EXPECT_EQ(run.editor.text, std::string("BAF") + name_caret);
  EXPECT_EQ(run.editor.caret, 4);
  run.press(b);
  EXPECT_EQ(run.editor.text, std::string("BA") + name_caret);
  run.press({left, down});
  EXPECT_EQ(run.editor.text, std::string("A") + name_caret + "A");
  run.press(right);  // over the next character, not a new one
  EXPECT_EQ(run.editor.text, std::string("AA") + name_caret);
  EXPECT_EQ(run.toggled, 0);
  EXPECT_FALSE(run.finished);
  run.press(back);  // Esc: nothing in name entry
  EXPECT_EQ(run.editor.text, std::string("AA") + name_caret);
  run.press(start);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.editor.text, "AA");
}

TEST(NamePad, StepsTheLetterBeforeTheCaretInTheMiddle) {
  using enum pad_button;
  pad_run run;
  run.press({up, a, a, left, up});
  EXPECT_EQ(run.editor.text, std::string("AB") + name_caret + "A");
  run.press({left, down});  // down from the list's first letter wraps round to its last
  EXPECT_EQ(run.editor.text, std::string(1, name_pad_letters().back()) + name_caret + "BA");
}

TEST(NamePad, AtTheStartUpAndDownTypeTheFirstAndLastLetter) {
  pad_run up_run;
  up_run.editor = name_editor{std::string(1, name_caret) + "x", 1, 0};
  up_run.press(pad_button::up);
  EXPECT_EQ(up_run.editor.text, std::string("A") + name_caret + "x");
  pad_run down_run;
  down_run.editor = name_editor{std::string(1, name_caret) + "x", 1, 0};
  down_run.press(pad_button::down);
  EXPECT_EQ(down_run.editor.text, std::string(1, name_pad_letters().back()) + name_caret + "x");
}

TEST(NamePad, ACharacterTypedByKeyboardOutsideTheListStepsToTheEnds) {
  pad_run run;
  run.editor = name_editor{std::string("!") + name_caret, 2, 0};
  run.press(pad_button::up);
  EXPECT_EQ(run.editor.text, std::string("A") + name_caret);
  run.editor = name_editor{std::string("!") + name_caret, 2, 0};
  run.press(pad_button::down);
  EXPECT_EQ(run.editor.text, std::string(1, name_pad_letters().back()) + name_caret);
}

TEST(NamePad, AnAccentOrCodePendingFromTheKeyboardDoesNotChangeWhatThePadTypes) {
  for (const uint8_t pending : {accent_acute, accent_caron}) {
    pad_run run;
    run.editor.code_state = pending;
    run.press(pad_button::a);  // a new letter: A, not an accented A
    EXPECT_EQ(run.editor.text, std::string("A") + name_caret) << "pending " << int(pending);
  }
  // Ctrl+M and the release of Ctrl start a hidden code that a plain A would complete.
  name_editor editor = empty_name();
  editor.key('M', mod_ctrl);
  editor.key(vk::control, 0);
  ASSERT_NE(editor.code_state, 0);
  pad_run run;
  run.editor = editor;
  run.press(pad_button::down);  // the last letter, a small one typed as its plain key
  EXPECT_EQ(run.toggled, 0);
  EXPECT_EQ(run.editor.text, std::string(1, name_pad_letters().back()) + name_caret);
}

TEST(NamePad, AFullNameDropsANewLetterButStillSteps) {
  using enum pad_button;
  pad_run run;
  run.editor = name_editor{std::string(30, 'A') + name_caret, 31, 0};
  run.press(a);
  EXPECT_EQ(run.editor.text, std::string(30, 'A') + name_caret);
  run.press(up);
  EXPECT_EQ(run.editor.text, std::string(29, 'A') + "B" + name_caret);
}

TEST(NamePad, ThePadsKeysForEachStep) {
  using enum pad_button;
  const name_editor empty = empty_name();
  const name_editor after_b{std::string("B") + name_caret, 2, 0};
  const name_editor before_b{std::string(1, name_caret) + "B", 1, 0};
  EXPECT_EQ(name_pad_keys(empty, up), (std::vector<KeyRelease>{{'A', mod_shift}}));
  EXPECT_EQ(name_pad_keys(after_b, up), (std::vector<KeyRelease>{{vk::back, 0}, {'C', mod_shift}}));
  EXPECT_EQ(name_pad_keys(after_b, a), (std::vector<KeyRelease>{{'A', mod_shift}}));
  EXPECT_EQ(name_pad_keys(before_b, right), (std::vector<KeyRelease>{{vk::right, 0}}));
  EXPECT_EQ(name_pad_keys(after_b, left), (std::vector<KeyRelease>{{vk::left, 0}}));
  EXPECT_EQ(name_pad_keys(after_b, b), (std::vector<KeyRelease>{{vk::back, 0}}));
  EXPECT_EQ(name_pad_keys(after_b, start), (std::vector<KeyRelease>{{vk::enter, 0}}));
  EXPECT_EQ(name_pad_keys(after_b, back), (std::vector<KeyRelease>{{vk::escape, 0}}));
  // An accented letter: the dead key (Shift for the caron), then its letter.
  EXPECT_EQ(keys_typing(0xC1), (std::vector<KeyRelease>{{vk::oem_5, 0}, {'A', mod_shift}}));
  EXPECT_EQ(keys_typing(0xE8), (std::vector<KeyRelease>{{vk::oem_5, mod_shift}, {'C', 0}}));
}

}  // namespace
}  // namespace veltoro
