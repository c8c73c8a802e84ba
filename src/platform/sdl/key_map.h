#pragma once
#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "platform/keys.h"

namespace veltoro {

namespace key_map_detail {

// Keypad keys by position, whatever the layout. With Num Lock on the digit keys and the decimal
// point give their digit codes; with it off the codes of the keys printed beside them, as the
// desktop of old gives them (keypad 5, which has no second key, gives Clear).
constexpr uint16_t keypad_code(SDL_Scancode scancode, bool num_lock) {
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return num_lock ? vk::numpad0 : vk::insert;
    case SDL_SCANCODE_KP_1:
      return num_lock ? vk::numpad0 + 1 : vk::end;
    case SDL_SCANCODE_KP_2:
      return num_lock ? vk::numpad0 + 2 : vk::down;
    case SDL_SCANCODE_KP_3:
      return num_lock ? vk::numpad0 + 3 : vk::next;
    case SDL_SCANCODE_KP_4:
      return num_lock ? vk::numpad0 + 4 : vk::left;
    case SDL_SCANCODE_KP_5:
      return num_lock ? vk::numpad0 + 5 : vk::clear;
    case SDL_SCANCODE_KP_6:
      return num_lock ? vk::numpad0 + 6 : vk::right;
    case SDL_SCANCODE_KP_7:
      return num_lock ? vk::numpad0 + 7 : vk::home;
    case SDL_SCANCODE_KP_8:
      return num_lock ? vk::numpad0 + 8 : vk::up;
    case SDL_SCANCODE_KP_9:
      return num_lock ? vk::numpad0 + 9 : vk::prior;
    case SDL_SCANCODE_KP_PERIOD:
      return num_lock ? vk::decimal : vk::del;
    case SDL_SCANCODE_KP_MULTIPLY:
      return vk::multiply;
    case SDL_SCANCODE_KP_PLUS:
      return vk::add;
    case SDL_SCANCODE_KP_MINUS:
      return vk::subtract;
    case SDL_SCANCODE_KP_DIVIDE:
      return vk::divide;
    case SDL_SCANCODE_KP_ENTER:
      return vk::enter;
    default:
      return 0;
  }
}

// The unshifted key symbol of the US layout, or of any layout that has the same symbol.
constexpr uint16_t symbol_code(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z)
    return static_cast<uint16_t>(65 + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9)
    return static_cast<uint16_t>(48 + (sym - SDLK_0));
  switch (sym) {
    case SDLK_RETURN:
      return vk::enter;
    case SDLK_ESCAPE:
      return vk::escape;
    case SDLK_SPACE:
      return vk::space;
    case SDLK_BACKSPACE:
      return vk::back;
    case SDLK_LEFT:
      return vk::left;
    case SDLK_UP:
      return vk::up;
    case SDLK_RIGHT:
      return vk::right;
    case SDLK_DOWN:
      return vk::down;
    case SDLK_HOME:
      return vk::home;
    case SDLK_END:
      return vk::end;
    case SDLK_DELETE:
      return vk::del;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return vk::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vk::control;
    case SDLK_LALT:
    case SDLK_RALT:
      return vk::menu_alt;
    case SDLK_SEMICOLON:
      return vk::oem_1;
    case SDLK_EQUALS:
      return vk::oem_plus;
    case SDLK_COMMA:
      return vk::oem_comma;
    case SDLK_MINUS:
      return vk::oem_minus;
    case SDLK_PERIOD:
      return vk::oem_period;
    case SDLK_SLASH:
      return vk::oem_2;
    case SDLK_BACKQUOTE:
      return vk::oem_3;
    case SDLK_LEFTBRACKET:
      return vk::oem_4;
    case SDLK_BACKSLASH:
      return vk::oem_5;
    case SDLK_RIGHTBRACKET:
      return vk::oem_6;
    case SDLK_QUOTE:
      return vk::oem_7;
    default:
      return 0;
  }
}

// The key at the position it has on a US keyboard (for symbols of other layouts), and the keys
// the game does not read but whose release still counts, such as the lock keys.
constexpr uint16_t position_code(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<uint16_t>(65 + (scancode - SDL_SCANCODE_A));
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<uint16_t>(49 + (scancode - SDL_SCANCODE_1));
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<uint16_t>(112 + (scancode - SDL_SCANCODE_F1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return 48;
    case SDL_SCANCODE_RETURN:
      return vk::enter;
    case SDL_SCANCODE_ESCAPE:
      return vk::escape;
    case SDL_SCANCODE_SPACE:
      return vk::space;
    case SDL_SCANCODE_BACKSPACE:
      return vk::back;
    case SDL_SCANCODE_SEMICOLON:
      return vk::oem_1;
    case SDL_SCANCODE_EQUALS:
      return vk::oem_plus;
    case SDL_SCANCODE_COMMA:
      return vk::oem_comma;
    case SDL_SCANCODE_MINUS:
      return vk::oem_minus;
    case SDL_SCANCODE_PERIOD:
      return vk::oem_period;
    case SDL_SCANCODE_SLASH:
      return vk::oem_2;
    case SDL_SCANCODE_GRAVE:
      return vk::oem_3;
    case SDL_SCANCODE_LEFTBRACKET:
      return vk::oem_4;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:  // the ISO key left of Enter sits where US backslash does
      return vk::oem_5;
    case SDL_SCANCODE_NONUSBACKSLASH:  // the ISO key between left Shift and Z
      return vk::oem_102;
    case SDL_SCANCODE_RIGHTBRACKET:
      return vk::oem_6;
    case SDL_SCANCODE_APOSTROPHE:
      return vk::oem_7;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_PAGEUP:
      return vk::prior;
    case SDL_SCANCODE_PAGEDOWN:
      return vk::next;
    case SDL_SCANCODE_INSERT:
      return vk::insert;
    case SDL_SCANCODE_PAUSE:
      return vk::pause;
    case SDL_SCANCODE_CAPSLOCK:
      return vk::capital;
    case SDL_SCANCODE_PRINTSCREEN:
      return vk::snapshot;
    case SDL_SCANCODE_LGUI:
      return vk::lwin;
    case SDL_SCANCODE_RGUI:
      return vk::rwin;
    case SDL_SCANCODE_APPLICATION:
      return vk::apps;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return vk::numlock;
    case SDL_SCANCODE_SCROLLLOCK:
      return vk::scroll;
    default:
      return 0;
  }
}

}  // namespace key_map_detail

// The Windows view of an SDL key release: virtual-key code and the Shift/Ctrl/Alt bits held at
// release (the released key itself no longer counts as held); the keypad follows the Num Lock
// bit of sdl_modifiers; nothing for keys without a code.
constexpr std::optional<KeyRelease> key_release_from_sdl(SDL_Keycode sym, SDL_Scancode scancode,
                                                         uint16_t sdl_modifiers) {
  uint16_t code = key_map_detail::keypad_code(scancode, (sdl_modifiers & KMOD_NUM) != 0);
  if (code == 0)
    code = key_map_detail::symbol_code(sym);
  if (code == 0)
    code = key_map_detail::position_code(scancode);
  if (code == 0)
    return std::nullopt;
  // The key being released is no longer held; the other key of a pair may still be.
  uint16_t held = sdl_modifiers;
  switch (sym) {
    case SDLK_LSHIFT:
      held &= static_cast<uint16_t>(~KMOD_LSHIFT);
      break;
    case SDLK_RSHIFT:
      held &= static_cast<uint16_t>(~KMOD_RSHIFT);
      break;
    case SDLK_LCTRL:
      held &= static_cast<uint16_t>(~KMOD_LCTRL);
      break;
    case SDLK_RCTRL:
      held &= static_cast<uint16_t>(~KMOD_RCTRL);
      break;
    case SDLK_LALT:
      held &= static_cast<uint16_t>(~KMOD_LALT);
      break;
    case SDLK_RALT:
      held &= static_cast<uint16_t>(~KMOD_RALT);
      break;
    default:
      break;
  }
  uint8_t modifiers = 0;
  if ((held & KMOD_SHIFT) != 0)
    modifiers |= mod_shift;
  if ((held & KMOD_CTRL) != 0)
    modifiers |= mod_ctrl;
  if ((held & KMOD_ALT) != 0)
    modifiers |= mod_alt;
  return KeyRelease{code, modifiers};
}

}  // namespace veltoro
