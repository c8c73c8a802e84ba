#pragma once
// Name entry's text work: one key release at a time on the name under edit, with its caret, a
// pending accent of the dead key and the progress through a hidden decoration code. Pure: the
// game keeps the row, the table and the drawing.
#include <cstdint>
#include <string>

namespace veltoro {

// The caret character that stands in the name under edit.
inline constexpr char name_caret = '|';
// The name under edit holds at most 30 typed characters and the caret.
inline constexpr std::size_t longest_edited_name = 31;

// What one key release did.
struct name_key_result {
  bool redraw_row = false;   // the row shows differently (or is redrawn after an editing key)
  bool finished = false;     // Enter: the name is done, its caret taken out
  uint8_t style_toggle = 0;  // style bits a decoration code toggles in the name's style byte
};

// The name under edit between two key releases.
struct name_editor {
  std::string text;  // the name with its caret, Windows-1250 bytes
  // The caret's place in text, 1-based. Editing keys act only while text holds the caret there.
  uint8_t caret = 1;
  // 0, a pending accent (accent_acute, accent_caron) or a step of a hidden decoration code.
  uint8_t code_state = 0;

  // Applies one key release (a Windows virtual-key code) with the modifier bits held.
  name_key_result key(uint16_t key, uint8_t modifiers);
};

}  // namespace veltoro
