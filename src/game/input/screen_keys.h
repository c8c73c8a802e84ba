#pragma once
// The key handlers of the screens, as the responder table names them. Each gets the released
// key's group, the key itself and the held modifiers.
#include <cstdint>

#include "game/input/screen_input.h"

namespace veltoro {

// Main menu: the marker, Enter to choose, Esc to quit.
void main_menu_keys(Tvel& g, key_group group, uint16_t key, uint8_t shift);
// High-score view: the marker on its two lines, Left/Right through the tables, Esc back.
void high_scores_keys(Tvel& g, key_group group, uint16_t key, uint8_t shift);
// Options: the marker, Left/Right through a line's setting, Esc back.
void options_keys(Tvel& g, key_group group, uint16_t key, uint8_t shift);
// A match: the board cursor with its ghost, Enter to play, Esc to leave.
void match_keys(Tvel& g, key_group group, uint16_t key, uint8_t shift);
// A finished match: Enter, Space or Esc go on to the result.
void match_over_keys(Tvel& g, key_group group, uint16_t key, uint8_t shift);
// Name entry: every key goes to the name.
void name_entry_keys(Tvel& g, key_group group, uint16_t key, uint8_t shift);

}  // namespace veltoro
