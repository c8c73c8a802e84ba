#include <algorithm>
#include <string>

#include "core/scores/name_keys.h"
#include "game/tvel.h"
#include "core/keys.h"

namespace veltoro {

namespace {

// What one key release does to the name, besides the editing keys.
enum class key_effect : uint8_t { nothing, keep, decoration, character };

constexpr char caret = '|';
// The name under edit holds at most 30 typed characters and the caret.
constexpr std::size_t longest_edited_name = 31;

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

// One key's work on the name under edit: the name as a string, the caret standing at index
// c - 1, and what the key has done so far.
struct name_edit {
  std::string name;
  std::size_t c = 0;
  bool caret_in_place = false;
  key_effect effect = key_effect::nothing;
};

// Decoding: the name under edit as the key finds it.
name_edit read_name(const Tvel& g) {
  name_edit e;
  e.name = std::string(g.edit_entry.names[g.edit_field].view());
  e.c = g.edit_cursor;
  e.caret_in_place = e.c >= 1 && e.c <= e.name.size() && e.name[e.c - 1] == caret;
  return e;
}

// Commit: the name and the caret back into the row under edit.
void store_name(Tvel& g, const name_edit& e) {
  g.edit_entry.names[g.edit_field].assign(e.name);
  g.edit_cursor = static_cast<uint8_t>(e.c);
}

// Editing: the caret keys, Backspace, Delete, Enter and the dead key. Returns false when Enter
// finished the last name and the view has changed: the key's work ends there.
bool apply_editing_key(Tvel& g, name_edit& e, uint16_t key, bool no_modifier, bool shift_alone) {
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
      store_name(g, e);
      if (!g.second_name_pending) {
        // The last name is done. The finished row goes into the table at once, also while the
        // glide into name entry still runs, and before the view changes, so that the view and a
        // close during its glide both see it.
        g.tables.at(g.shown_table, g.edit_row) = g.edit_entry;
        g.code_state = 0;
        g.hra_tabulka();
        return false;
      }
      g.edit_field = static_cast<side_t>(-g.edit_field);
      g.second_name_pending = false;
      e.name = std::string(g.edit_entry.names[g.edit_field].view());
      e.c = 1;
      break;
    case vk::shift:
      e.effect = key_effect::keep;
      break;
    case vk::end:
      if (e.caret_in_place) {
        e.name.erase(e.c - 1, 1);
        e.name.push_back(caret);
        e.c = e.name.size();
      }
      break;
    case vk::home:
      if (e.caret_in_place) {
        e.name.erase(e.c - 1, 1);
        e.name.insert(e.name.begin(), caret);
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
        g.code_state = no_modifier ? accent_acute : accent_caron;
        e.effect = key_effect::keep;
      }
      break;
    default:
      break;
  }

  return true;
}

// Decorations: the hidden codes, which toggle a picture before the name or move on a step.
void apply_decoration_code(Tvel& g, name_edit& e, uint16_t key, uint8_t shift) {
  if (const decoration_step* step = find_decoration_step(key, shift, g.code_state)) {
    if (step->bit != 0) {
      g.edit_entry.styles[g.edit_field] ^= static_cast<uint8_t>(1u << step->bit);
      e.effect = key_effect::decoration;
    } else {
      g.code_state = step->next_state;
      e.effect = key_effect::keep;
    }
  }
}

// Typing: the character of a key that did nothing else, through the US-style maps, then the
// accented and plain letters, inserted before the caret while the name has room.
void apply_typed_character(Tvel& g, name_edit& e, uint16_t key, bool no_modifier,
                           bool shift_alone) {
  uint8_t character = 0;
  const bool letter = key >= 'A' && key <= 'Z';
  if (e.effect == key_effect::nothing) {
    if (no_modifier)
      character = unshifted_character(key);
    else if (shift_alone)
      character = shifted_character(key);
    if (character == 0 && letter && (no_modifier || shift_alone)) {
      character = accented_letter(g.code_state, key, shift_alone);
      if (character == 0)
        character = static_cast<uint8_t>(shift_alone ? key : key + 32);
    }
    if (character != 0)
      e.effect = key_effect::character;
  }
  // Any key but those that keep a pending accent or code ends it.
  if (e.effect != key_effect::keep)
    g.code_state = 0;
  if (e.effect == key_effect::character && e.caret_in_place &&
      e.name.size() < longest_edited_name) {
    e.name.insert(e.name.begin() + static_cast<std::ptrdiff_t>(e.c - 1),
                  static_cast<char>(character));
    ++e.c;
  }
}

// Redraw: the edited row alone, over its band as it looked with the names blank.
void redraw_edited_row(Tvel& g) {
  g.tables.at(g.shown_table, g.edit_row) = g.edit_entry;
  const int band_top = g.score_table.y + 30 * g.edit_row - 26;
  for (int k = 0; k < g.row_strip.height; ++k) {
    const int line = band_top + k;
    if (line >= 0 && line < g.back_buffer.height)
      std::copy_n(g.row_strip.row(k), std::min(g.row_strip.width, g.back_buffer.width),
                  g.back_buffer.row(line));
  }
  g.score_table.draw_row(*g.draw_target, g.tables, g.shown_table, g.edit_row);
  g.platform.present(g.back_buffer);
}

}  // namespace

void Tvel::name_entry_key(uint16_t key, uint8_t shift) {
  const bool no_modifier = shift == 0;
  const bool shift_alone = shift == mod_shift;
  name_edit e = read_name(*this);
  if (!apply_editing_key(*this, e, key, no_modifier, shift_alone))
    return;
  apply_decoration_code(*this, e, key, shift);
  apply_typed_character(*this, e, key, no_modifier, shift_alone);
  store_name(*this, e);

  if (e.effect != key_effect::character && e.effect != key_effect::decoration && !redraws_row(key))
    return;
  // While a glide runs the table and the screen wait for the first key after it.
  if (gliding)
    return;
  redraw_edited_row(*this);
}

}  // namespace veltoro
