// One key release of name entry: first the editing keys (caret, Backspace, Delete, Enter, the
// dead key), then the hidden decoration codes, then the character the key types.
#include "core/scores/name_editor.h"

#include <utility>

#include "core/keys.h"
#include "core/scores/name_keys.h"

namespace veltoro {

namespace {

// What one key release does to the name, besides the editing keys.
enum class key_effect : uint8_t { nothing, keep, decoration, character };

// The editing keys after which the row is written back and redrawn.
bool redraws_row(uint16_t key) {
  switch (key) {
    case vk::left:
    case vk::right:
    case vk::enter:
    case vk::back:
    case vk::del:
    case vk::home:
    case vk::end:
      return true;
    default:
      return false;
  }
}

// One key's work on the name: the caret standing at index c - 1, and what the key has done.
struct name_edit {
  std::string& name;
  std::size_t c;
  bool caret_in_place;
  key_effect effect = key_effect::nothing;
};

// Editing: the caret keys, Backspace, Delete, Enter and the dead key. Returns true when Enter
// finished the name.
bool apply_editing_key(name_edit& e, uint8_t& code_state, uint16_t key, bool no_modifier,
                       bool shift_alone) {
  switch (key) {
    case vk::back:
      if (e.caret_in_place && e.c > 1) {
        e.name.erase(e.c - 2, 1);
        --e.c;
      }
      break;
    case vk::enter:
      if (e.caret_in_place)
        e.name.erase(e.c - 1, 1);
      code_state = 0;
      return true;
    case vk::shift:
      e.effect = key_effect::keep;
      break;
    case vk::end:
      if (e.caret_in_place) {
        e.name.erase(e.c - 1, 1);
        e.name.push_back(name_caret);
        e.c = e.name.size();
      }
      break;
    case vk::home:
      if (e.caret_in_place) {
        e.name.erase(e.c - 1, 1);
        e.name.insert(e.name.begin(), name_caret);
        e.c = 1;
      }
      break;
    case vk::left:
      if (e.caret_in_place && e.c > 1) {
        std::swap(e.name[e.c - 2], e.name[e.c - 1]);
        --e.c;
      }
      break;
    case vk::right:
      if (e.caret_in_place && e.c < e.name.size()) {
        std::swap(e.name[e.c - 1], e.name[e.c]);
        ++e.c;
      }
      break;
    case vk::del:
      if (e.caret_in_place && e.c < e.name.size())
        e.name.erase(e.c, 1);
      break;
    case vk::oem_5:  // the dead key
      if (no_modifier || shift_alone) {
        code_state = no_modifier ? accent_acute : accent_caron;
        e.effect = key_effect::keep;
      }
      break;
    default:
      break;
  }
  return false;
}

// Decorations: the hidden codes, which toggle a picture before the name or move on a step.
uint8_t apply_decoration_code(name_edit& e, uint8_t& code_state, uint16_t key, uint8_t modifiers) {
  const decoration_step* step = find_decoration_step(key, modifiers, code_state);
  if (step == nullptr)
    return 0;
  if (step->bit != 0) {
    e.effect = key_effect::decoration;
    return static_cast<uint8_t>(1u << step->bit);
  }
  code_state = step->next_state;
  e.effect = key_effect::keep;
  return 0;
}

// Typing: the character of a key that did nothing else, through the US-style maps, then the
// accented and plain letters, inserted before the caret while the name has room.
void apply_typed_character(name_edit& e, uint8_t& code_state, uint16_t key, bool no_modifier,
                           bool shift_alone) {
  uint8_t character = 0;
  const bool letter = key >= 'A' && key <= 'Z';
  if (e.effect == key_effect::nothing) {
    if (no_modifier)
      character = unshifted_character(key);
    else if (shift_alone)
      character = shifted_character(key);
    if (character == 0 && letter && (no_modifier || shift_alone)) {
      character = accented_letter(code_state, key, shift_alone);
      if (character == 0)
        character = static_cast<uint8_t>(shift_alone ? key : key + 32);
    }
    if (character != 0)
      e.effect = key_effect::character;
  }
  // Any key but those that keep a pending accent or code ends it.
  if (e.effect != key_effect::keep)
    code_state = 0;
  if (e.effect == key_effect::character && e.caret_in_place &&
      e.name.size() < longest_edited_name) {
    e.name.insert(e.name.begin() + static_cast<std::ptrdiff_t>(e.c - 1),
                  static_cast<char>(character));
    ++e.c;
  }
}

}  // namespace

name_key_result name_editor::key(uint16_t key, uint8_t modifiers) {
  const bool no_modifier = modifiers == 0;
  const bool shift_alone = modifiers == mod_shift;
  name_edit e{text, caret, caret >= 1 && caret <= text.size() && text[caret - 1] == name_caret};
  name_key_result result;
  result.finished = apply_editing_key(e, code_state, key, no_modifier, shift_alone);
  if (!result.finished) {
    result.style_toggle = apply_decoration_code(e, code_state, key, modifiers);
    apply_typed_character(e, code_state, key, no_modifier, shift_alone);
  }
  caret = static_cast<uint8_t>(e.c);
  result.redraw_row =
      e.effect == key_effect::character || e.effect == key_effect::decoration || redraws_row(key);
  return result;
}

}  // namespace veltoro
