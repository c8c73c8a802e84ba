#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace veltoro {
namespace {

struct KeyCase {
  std::string what;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  uint16_t sdl_modifiers;
  std::optional<KeyRelease> expected;
};

void expect_cases(const std::initializer_list<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(key_release_from_sdl(c.sym, c.scancode, c.sdl_modifiers), c.expected) << c.what;
  }
}

KeyRelease plain(uint16_t code) {
  return {code, 0};
}

TEST(KeyMap, TheUsKeysGiveTheirWindowsCodes) {
  expect_cases({
      {"a", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, plain(65)},
      {"z", SDLK_z, SDL_SCANCODE_Z, KMOD_NONE, plain(90)},
      {"0", SDLK_0, SDL_SCANCODE_0, KMOD_NONE, plain(48)},
      {"9", SDLK_9, SDL_SCANCODE_9, KMOD_NONE, plain(57)},
      {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM, plain(96)},
      {"keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM, plain(97)},
      {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NUM, plain(105)},
      {"keypad *", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, KMOD_NONE, plain(106)},
      {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, plain(107)},
      {"keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NONE, plain(109)},
      {"keypad /", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KMOD_NONE, plain(111)},
      {"Return", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, plain(13)},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, plain(13)},
      {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, plain(27)},
      {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, plain(32)},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, plain(8)},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, plain(37)},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, plain(38)},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, plain(39)},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, plain(40)},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, plain(36)},
      {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, plain(35)},
      {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, plain(46)},
      {"left Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_NONE, plain(16)},
      {"right Shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_NONE, plain(16)},
      {"left Ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE, plain(17)},
      {"right Ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_NONE, plain(17)},
      {"left Alt", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE, plain(18)},
      {"right Alt", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_NONE, plain(18)},
      {";", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, KMOD_NONE, plain(186)},
      {"=", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_NONE, plain(187)},
      {",", SDLK_COMMA, SDL_SCANCODE_COMMA, KMOD_NONE, plain(188)},
      {"-", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_NONE, plain(189)},
      {".", SDLK_PERIOD, SDL_SCANCODE_PERIOD, KMOD_NONE, plain(190)},
      {"/", SDLK_SLASH, SDL_SCANCODE_SLASH, KMOD_NONE, plain(191)},
      {"`", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, KMOD_NONE, plain(192)},
      {"[", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_NONE, plain(219)},
      {"backslash", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, KMOD_NONE, plain(220)},
      {"]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_NONE, plain(221)},
      {"'", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, KMOD_NONE, plain(222)},
  });
}

TEST(KeyMap, KeypadKeysCountByPositionWhateverNumLock) {
  // With Num Lock off X11 reports the navigation symbols of the keypad keys.
  expect_cases({
      {"keypad 1 as End", SDLK_END, SDL_SCANCODE_KP_1, KMOD_NONE, plain(97)},
      {"keypad 8 as Up", SDLK_UP, SDL_SCANCODE_KP_8, KMOD_NONE, plain(104)},
      {"keypad 0 as Insert", SDLK_INSERT, SDL_SCANCODE_KP_0, KMOD_NONE, plain(96)},
      {"keypad 5 with no symbol", SDLK_UNKNOWN, SDL_SCANCODE_KP_5, KMOD_NONE, plain(101)},
  });
}

TEST(KeyMap, OtherLayoutsFallBackToTheKeyPosition) {
  expect_cases({
      // A symbol of the table wins over the position (German z sits where US y is).
      {"German z", SDLK_z, SDL_SCANCODE_Y, KMOD_NONE, plain(90)},
      {"German minus on the US slash key", SDLK_MINUS, SDL_SCANCODE_SLASH, KMOD_NONE, plain(189)},
      // Symbols outside the table give the code of the US key at that position.
      {"Cyrillic ef", 0x0444, SDL_SCANCODE_A, KMOD_NONE, plain(65)},
      {"German o umlaut", 0x00F6, SDL_SCANCODE_SEMICOLON, KMOD_NONE, plain(186)},
      {"French ampersand on 1", SDLK_AMPERSAND, SDL_SCANCODE_1, KMOD_NONE, plain(49)},
      {"French a grave on 0", 0x00E0, SDL_SCANCODE_0, KMOD_NONE, plain(48)},
      {"the extra key of ISO keyboards", 0x003C, SDL_SCANCODE_NONUSBACKSLASH, KMOD_NONE,
       plain(220)},
  });
}

TEST(KeyMap, ModifiersAreTheOnesHeldAtRelease) {
  expect_cases({
      {"Shift+A", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, KeyRelease{65, mod_shift}},
      {"right Shift+2", SDLK_2, SDL_SCANCODE_2, KMOD_RSHIFT, KeyRelease{50, mod_shift}},
      {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_RCTRL, KeyRelease{65, mod_ctrl}},
      {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, KeyRelease{13, mod_alt}},
      {"Ctrl+Alt+Shift", SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL | KMOD_RALT | KMOD_LSHIFT,
       KeyRelease{88, mod_shift | mod_ctrl | mod_alt}},
      {"Num Lock, Caps Lock and GUI do not count", SDLK_a, SDL_SCANCODE_A,
       KMOD_NUM | KMOD_CAPS | KMOD_LGUI, plain(65)},
  });
}

TEST(KeyMap, TheReleasedModifierKeyIsNoLongerHeld) {
  expect_cases({
      {"Shift released", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, plain(16)},
      {"Ctrl released", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL, plain(17)},
      {"Alt released", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, plain(18)},
      {"Ctrl released with Shift still down", SDLK_LCTRL, SDL_SCANCODE_LCTRL,
       KMOD_LCTRL | KMOD_LSHIFT, KeyRelease{17, mod_shift}},
      {"left Shift released, right Shift still down", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT,
       KMOD_LSHIFT | KMOD_RSHIFT, KeyRelease{16, mod_shift}},
  });
}

TEST(KeyMap, KeysWithoutACodeGiveNothing) {
  expect_cases({
      {"unknown", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, KMOD_NONE, std::nullopt},
      {"media key", SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, KMOD_NONE, std::nullopt},
      {"symbol beyond Unicode", 0x7FFFFFFF, SDL_SCANCODE_UNKNOWN, KMOD_NONE, std::nullopt},
      {"scancode beyond the table", SDLK_UNKNOWN, static_cast<SDL_Scancode>(511), KMOD_LSHIFT,
       std::nullopt},
  });
}

TEST(KeyMap, OtherStandardKeysPassTheirWindowsCodes) {
  expect_cases({
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, plain(9)},
      {"Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, plain(33)},
      {"Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, plain(34)},
      {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, plain(45)},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, plain(112)},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, plain(123)},
      {"keypad decimal point", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, plain(110)},
  });
}

}  // namespace
}  // namespace veltoro
