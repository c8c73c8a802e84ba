#pragma once
// Name entry by gamepad, as the key releases a keyboard would give the name editor: up and down
// step the letter before the caret through a fixed list, right and A move on, B deletes, Start
// is Enter. Pure: the editor sees nothing but ordinary key releases.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/keys.h"
#include "core/pad/pad_keys.h"
#include "core/scores/name_editor.h"

namespace veltoro {

// The characters up and down step through, in order (Windows-1250): A-Z, a-z, the digits, the
// space, then the accented capitals and small letters that name entry types.
std::string_view name_pad_letters();

// The key releases that type character c (one of name_pad_letters()) into the name editor.
std::vector<KeyRelease> keys_typing(uint8_t c);

// The key releases that the pad button's release gives the name editor in its present state:
//   up/down   the letter before the caret replaced by the next/previous one of the list
//             (Backspace, then the keys typing it); with none before the caret, the list's
//             first/last letter typed there
//   right, A  the caret moves right over the next character (Right); at the name's end a new
//             letter, the list's first, is typed there
//   left      Left;  B  Backspace;  Start  Enter;  Back  Esc (which name entry ignores)
// Typing that does not begin with Backspace begins with Esc when an accent or a hidden code is
// pending from the keyboard, so that it types the letter shown.
std::vector<KeyRelease> name_pad_keys(const name_editor& editor, pad_button button);

}  // namespace veltoro
