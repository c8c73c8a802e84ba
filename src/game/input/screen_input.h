#pragma once
// The responder table of the screens: for each screen the window that the mouse and the keyboard
// marker work on, the table of its lines with what choosing each does (by a click or by Enter),
// what Esc does, and the screen's own key handler. The mouse and keyboard handlers consult it
// instead of each switching on the screen.
#include <cstdint>
#include <span>

#include "game/input/menu_lines.h"
#include "game/tvel.h"

namespace veltoro {

// What a key means in the menus and on the board; letters count with or without Shift.
enum class key_group : uint8_t { none, confirm, back, up, down, left, right };

// The group of a released key.
key_group group_of(uint16_t key);

// How one screen answers the mouse and the keyboard.
struct screen_input {
  // The screen this row answers for; the table holds the rows in screen order.
  screen shown_on;
  // The window the mouse works on and the keyboard marker moves in, or none.
  tokno* (*window)(Tvel& game);
  // That window's lines, whose actions choosing line i carries out.
  std::span<const menu_line> lines;
  // What Esc does.
  line_action back;
  // Only the window's last line answers the pointer (the match panel's "Leave game").
  bool last_line_only;
  // The screen's own handling of a released key (its group, the key and the modifiers).
  void (*key)(Tvel& game, key_group group, uint16_t key, uint8_t shift);
};

// The responder of screen state, or nullptr for a transition.
const screen_input* input_of(screen state);

// The action of choosing line of the current screen's window: none for a line it lacks, Esc's
// action for a line that leaves.
line_action line_action_of(const screen_input& input, int32_t line);

// Carries out action on game; line is the chosen line (for step_option).
void run_line_action(Tvel& game, line_action action, int32_t line);

// Composes and shows the frame unless a glide is under way (the glide loop draws then).
void redraw(Tvel& game);

}  // namespace veltoro
