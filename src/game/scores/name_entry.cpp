// Name entry on the game: each key release goes to the name editor of the core; the game keeps
// the row under edit, the move to the second name or to the table, and the redraw of the row.
#include <algorithm>
#include <string>

#include "core/scores/name_editor.h"
#include "game/tvel.h"

namespace veltoro {

namespace {

// Redraw: the edited row alone, over its band as it looked with the names blank.
void redraw_edited_row(Tvel& g) {
  g.tables.at(g.shown_table, g.edit_row) = g.edit_entry;
  const int band_top = g.score_table.row_band_top(g.edit_row);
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
  name_editor editor{std::string(edit_entry.names[edit_field].view()), edit_cursor, code_state};
  const name_key_result result = editor.key(key, shift);
  edit_entry.names[edit_field].assign(editor.text);
  edit_cursor = editor.caret;
  code_state = editor.code_state;
  edit_entry.styles[edit_field] ^= result.style_toggle;
  if (result.finished) {
    if (!second_name_pending) {
      // The last name is done. The finished row goes into the table at once, also while the
      // glide into name entry still runs, and before the view changes, so that the view and a
      // close during its glide both see it.
      tables.at(shown_table, edit_row) = edit_entry;
      save_as_it_goes();
      hra_tabulka();
      return;
    }
    edit_field = static_cast<side_t>(-edit_field);
    second_name_pending = false;
    edit_cursor = 1;
  }
  // While a glide runs the table and the screen wait for the first key after it.
  if (!result.redraw_row || gliding)
    return;
  redraw_edited_row(*this);
}

}  // namespace veltoro
