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

// One key of a PC keyboard (the 104 keys of the US board and the two the ISO board adds) as SDL
// reports it with the US layout, and the codes the desktop of
// old gives for its release with Num Lock off and on.
struct PcKey {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  uint16_t num_lock_off;
  uint16_t num_lock_on;
};

// Keys outside the keypad have one code either way.
constexpr PcKey key(const char* name, SDL_Keycode sym, SDL_Scancode scancode, uint16_t code) {
  return {name, sym, scancode, code, code};
}

constexpr PcKey pc_keyboard[] = {
    // The main block, row by row.
    key("Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27),
    key("F1", SDLK_F1, SDL_SCANCODE_F1, 112),
    key("F2", SDLK_F2, SDL_SCANCODE_F2, 113),
    key("F3", SDLK_F3, SDL_SCANCODE_F3, 114),
    key("F4", SDLK_F4, SDL_SCANCODE_F4, 115),
    key("F5", SDLK_F5, SDL_SCANCODE_F5, 116),
    key("F6", SDLK_F6, SDL_SCANCODE_F6, 117),
    key("F7", SDLK_F7, SDL_SCANCODE_F7, 118),
    key("F8", SDLK_F8, SDL_SCANCODE_F8, 119),
    key("F9", SDLK_F9, SDL_SCANCODE_F9, 120),
    key("F10", SDLK_F10, SDL_SCANCODE_F10, 121),
    key("F11", SDLK_F11, SDL_SCANCODE_F11, 122),
    key("F12", SDLK_F12, SDL_SCANCODE_F12, 123),
    key("`", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192),
    key("1", SDLK_1, SDL_SCANCODE_1, 49),
    key("2", SDLK_2, SDL_SCANCODE_2, 50),
    key("3", SDLK_3, SDL_SCANCODE_3, 51),
    key("4", SDLK_4, SDL_SCANCODE_4, 52),
    key("5", SDLK_5, SDL_SCANCODE_5, 53),
    key("6", SDLK_6, SDL_SCANCODE_6, 54),
    key("7", SDLK_7, SDL_SCANCODE_7, 55),
    key("8", SDLK_8, SDL_SCANCODE_8, 56),
    key("9", SDLK_9, SDL_SCANCODE_9, 57),
    key("0", SDLK_0, SDL_SCANCODE_0, 48),
    key("-", SDLK_MINUS, SDL_SCANCODE_MINUS, 189),
    key("=", SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187),
    key("Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8),
    key("Tab", SDLK_TAB, SDL_SCANCODE_TAB, 9),
    key("q", SDLK_q, SDL_SCANCODE_Q, 81),
    key("w", SDLK_w, SDL_SCANCODE_W, 87),
    key("e", SDLK_e, SDL_SCANCODE_E, 69),
    key("r", SDLK_r, SDL_SCANCODE_R, 82),
    key("t", SDLK_t, SDL_SCANCODE_T, 84),
    key("y", SDLK_y, SDL_SCANCODE_Y, 89),
    key("u", SDLK_u, SDL_SCANCODE_U, 85),
    key("i", SDLK_i, SDL_SCANCODE_I, 73),
    key("o", SDLK_o, SDL_SCANCODE_O, 79),
    key("p", SDLK_p, SDL_SCANCODE_P, 80),
    key("[", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219),
    key("]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221),
    key("backslash", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220),
    key("Caps Lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20),
    key("a", SDLK_a, SDL_SCANCODE_A, 65),
    key("s", SDLK_s, SDL_SCANCODE_S, 83),
    key("d", SDLK_d, SDL_SCANCODE_D, 68),
    key("f", SDLK_f, SDL_SCANCODE_F, 70),
    key("g", SDLK_g, SDL_SCANCODE_G, 71),
    key("h", SDLK_h, SDL_SCANCODE_H, 72),
    key("j", SDLK_j, SDL_SCANCODE_J, 74),
    key("k", SDLK_k, SDL_SCANCODE_K, 75),
    key("l", SDLK_l, SDL_SCANCODE_L, 76),
    key(";", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186),
    key("'", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222),
    key("ISO key left of Enter", SDLK_BACKSLASH, SDL_SCANCODE_NONUSHASH, 220),
    key("Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 13),
    key("left Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16),
    key("ISO key between Shift and Z", SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, 226),
    key("z", SDLK_z, SDL_SCANCODE_Z, 90),
    key("x", SDLK_x, SDL_SCANCODE_X, 88),
    key("c", SDLK_c, SDL_SCANCODE_C, 67),
    key("v", SDLK_v, SDL_SCANCODE_V, 86),
    key("b", SDLK_b, SDL_SCANCODE_B, 66),
    key("n", SDLK_n, SDL_SCANCODE_N, 78),
    key("m", SDLK_m, SDL_SCANCODE_M, 77),
    key(",", SDLK_COMMA, SDL_SCANCODE_COMMA, 188),
    key(".", SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190),
    key("/", SDLK_SLASH, SDL_SCANCODE_SLASH, 191),
    key("right Shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16),
    key("left Ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17),
    key("left Windows key", SDLK_LGUI, SDL_SCANCODE_LGUI, 91),
    key("left Alt", SDLK_LALT, SDL_SCANCODE_LALT, 18),
    key("Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 32),
    key("right Alt", SDLK_RALT, SDL_SCANCODE_RALT, 18),
    key("right Windows key", SDLK_RGUI, SDL_SCANCODE_RGUI, 92),
    key("menu key", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 93),
    key("right Ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17),
    // The block above the arrows.
    key("Print Screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 44),
    key("Scroll Lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 145),
    key("Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19),
    key("Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, 45),
    key("Home", SDLK_HOME, SDL_SCANCODE_HOME, 36),
    key("Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33),
    key("Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 46),
    key("End", SDLK_END, SDL_SCANCODE_END, 35),
    key("Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34),
    key("Up", SDLK_UP, SDL_SCANCODE_UP, 38),
    key("Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 37),
    key("Down", SDLK_DOWN, SDL_SCANCODE_DOWN, 40),
    key("Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39),
    // The keypad: SDL names its keys by the digit whatever Num Lock says.
    key("Num Lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144),
    key("keypad /", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111),
    key("keypad *", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106),
    key("keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109),
    key("keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107),
    key("keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13),
    {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, 36, 103},
    {"keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, 38, 104},
    {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, 33, 105},
    {"keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, 37, 100},
    {"keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, 12, 101},
    {"keypad 6", SDLK_KP_6, SDL_SCANCODE_KP_6, 39, 102},
    {"keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, 35, 97},
    {"keypad 2", SDLK_KP_2, SDL_SCANCODE_KP_2, 40, 98},
    {"keypad 3", SDLK_KP_3, SDL_SCANCODE_KP_3, 34, 99},
    {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, 45, 96},
    {"keypad .", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 46, 110},
};

TEST(KeyMap, EveryKeyOfAPcKeyboardGivesItsCodeWithNumLockOffAndOn) {
  EXPECT_EQ(std::size(pc_keyboard), 106u);
  for (const PcKey& k : pc_keyboard) {
    EXPECT_EQ(key_release_from_sdl(k.sym, k.scancode, KMOD_NONE), plain(k.num_lock_off))
        << k.name << ", Num Lock off";
    EXPECT_EQ(key_release_from_sdl(k.sym, k.scancode, KMOD_NUM), plain(k.num_lock_on))
        << k.name << ", Num Lock on";
  }
}

TEST(KeyMap, TheKeypadFollowsNumLockAndKeepsTheModifiers) {
  expect_cases({
      // Some desktops report the navigation symbol of a keypad key; its position decides.
      {"keypad 1 reported as End, Num Lock on", SDLK_END, SDL_SCANCODE_KP_1, KMOD_NUM, plain(97)},
      {"keypad 8 reported as Up, Num Lock off", SDLK_UP, SDL_SCANCODE_KP_8, KMOD_NONE, plain(38)},
      {"keypad 5 with no symbol", SDLK_UNKNOWN, SDL_SCANCODE_KP_5, KMOD_NUM, plain(101)},
      {"Shift+keypad 4, Num Lock off", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_LSHIFT,
       KeyRelease{37, mod_shift}},
      {"Ctrl+keypad 7, Num Lock on", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM | KMOD_RCTRL,
       KeyRelease{103, mod_ctrl}},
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
      // The ISO key between left Shift and Z: a symbol of the table where the layout puts one
      // there (UK backslash), its own code otherwise.
      {"UK backslash on the ISO key", SDLK_BACKSLASH, SDL_SCANCODE_NONUSBACKSLASH, KMOD_NONE,
       plain(220)},
      {"German less-than on the ISO key", SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, KMOD_NONE,
       plain(226)},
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

}  // namespace
}  // namespace veltoro
