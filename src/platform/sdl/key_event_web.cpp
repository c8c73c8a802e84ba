// The browser: SDL 2.26's Emscripten keyboard takes its key symbols from the legacy keyCode and
// never sets Num Lock. Symbol keys are read by their position (KeyboardEvent.code, which gives
// SDL's scancode), as the desktop reads them where the layout's symbol is not a US one, and Num
// Lock is the page's getModifierState("NumLock") of the latest key event.
#include <emscripten.h>

#include "platform/sdl/key_event.h"

namespace veltoro {

namespace {

// Whether Num Lock was on at the page's latest key event (the page keeps it).
EM_JS(int, page_num_lock, (), { return Module.veltoroNumLock ? 1 : 0; });

// Letters, digits and the named keys keep the symbol SDL gives; symbol keys go by position.
bool symbol_by_position(SDL_Keycode sym) {
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
    return false;
  return sym >= SDLK_SPACE && sym < 127 && sym != SDLK_SPACE;
}

}  // namespace

std::optional<KeyRelease> key_release_of(const SDL_Keysym& key) {
  const SDL_Keycode sym = symbol_by_position(key.sym) ? SDLK_UNKNOWN : key.sym;
  uint16_t modifiers = key.mod;
  if (page_num_lock() != 0)
    modifiers |= KMOD_NUM;
  else
    modifiers &= static_cast<uint16_t>(~KMOD_NUM);
  return key_release_from_sdl(sym, key.scancode, modifiers);
}

}  // namespace veltoro
