#include <algorithm>
#include <string>

#include "game/scores/name_keys.h"
#include "game/tvel.h"
#include "platform/keys.h"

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

}  // namespace

void Tvel::name_entry_key(uint16_t key, uint8_t shift) {
  key_effect effect = key_effect::nothing;
  const bool no_modifier = shift == 0;
  const bool shift_alone = shift == mod_shift;

  // The name under edit, worked on as a string; the caret stands at index c - 1.
  std::string name(edit_entry.names[edit_field].view());
  std::size_t c = edit_cursor;
  const bool caret_in_place = c >= 1 && c <= name.size() && name[c - 1] == caret;
  const auto store_name = [&] {
    edit_entry.names[edit_field].assign(name);
    edit_cursor = static_cast<uint8_t>(c);
  };

  switch (key) {
    case vk::back:
      if (caret_in_place && c > 1) {
        name.erase(c - 2, 1);
        --c;
      }
      break;
    case vk::enter:
      if (caret_in_place)
        name.erase(c - 1, 1);
      store_name();
      if (!second_name_pending) {
        // The last name is done. The finished row goes into the table at once, also while the
        // glide into name entry still runs, and before the view changes, so that the view and a
        // close during its glide both see it.
        tables.at(shown_table, edit_row) = edit_entry;
        code_state = 0;
        hra_tabulka();
        return;
      }
      edit_field = static_cast<side_t>(-edit_field);
      second_name_pending = false;
      name = std::string(edit_entry.names[edit_field].view());
      c = 1;
      break;
    case vk::shift:
      effect = key_effect::keep;
      break;
    case vk::end:
      if (caret_in_place) {
        name.erase(c - 1, 1);
        name.push_back(caret);
        c = name.size();
      }
      break;
    case vk::home:
      if (caret_in_place) {
        name.erase(c - 1, 1);
        name.insert(name.begin(), caret);
        c = 1;
      }
      break;
    case vk::left:
      if (caret_in_place && c > 1) {
        std::swap(name[c - 2], name[c - 1]);
        --c;
      }
      break;
    case vk::right:
      if (caret_in_place && c < name.size()) {
        std::swap(name[c - 1], name[c]);
        ++c;
      }
      break;
    case vk::del:
      if (caret_in_place && c < name.size())
        name.erase(c, 1);
      break;
    case vk::oem_5:  // the dead key
      if (no_modifier || shift_alone) {
        code_state = no_modifier ? accent_acute : accent_caron;
        effect = key_effect::keep;
      }
      break;
    default:
      break;
  }

  if (const decoration_step* step = find_decoration_step(key, shift, code_state)) {
    if (step->bit != 0) {
      edit_entry.styles[edit_field] ^= static_cast<uint8_t>(1u << step->bit);
      effect = key_effect::decoration;
    } else {
      code_state = step->next_state;
      effect = key_effect::keep;
    }
  }

  // The character typed, if any: the US-style maps, then accented and plain letters.
  uint8_t character = 0;
  const bool letter = key >= 'A' && key <= 'Z';
  if (effect == key_effect::nothing) {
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
      effect = key_effect::character;
  }

  if (effect != key_effect::keep)
    code_state = 0;
  if (effect == key_effect::character && caret_in_place && name.size() < longest_edited_name) {
    name.insert(name.begin() + static_cast<std::ptrdiff_t>(c - 1), static_cast<char>(character));
    ++c;
  }
  store_name();

  if (effect != key_effect::character && effect != key_effect::decoration && !redraws_row(key))
    return;
  // While a glide runs the table and the screen wait for the first key after it.
  if (gliding)
    return;
  tables.at(shown_table, edit_row) = edit_entry;
  // The row's band goes back to how it looked with the names blank, then the row alone is drawn.
  const int band_top = score_table.y + 30 * edit_row - 26;
  for (int k = 0; k < row_strip.height; ++k) {
    const int line = band_top + k;
    if (line >= 0 && line < back_buffer.height)
      std::copy_n(row_strip.row(k), std::min(row_strip.width, back_buffer.width),
                  back_buffer.row(line));
  }
  score_table.draw_row(*draw_target, tables, shown_table, edit_row);
  platform.present(back_buffer);
}

}  // namespace veltoro
