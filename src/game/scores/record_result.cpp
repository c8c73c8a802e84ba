#include <string_view>

#include "core/scores/name_editor.h"
#include "core/search/strengths.h"
#include "game/flow/item_places.h"
#include "game/tvel.h"

namespace veltoro {

namespace {

constexpr std::string_view caret(&name_caret, 1);

}  // namespace

void Tvel::hra_zapis() {
  screen_state = screen::transition;
  const uint8_t t = static_cast<uint8_t>(side_kind[+1] + side_kind[-1]);
  const side_t w = side_score[+1] > side_score[-1] ? side_t{+1} : side_t{-1};
  const uint16_t s = side_score[w];
  if (!is_person(side_kind[w]) || t >= table_count || side_score[+1] == side_score[-1] ||
      s <= tables.at(t, 10).score) {
    hra_zaciatok();
    return;
  }
  // Make room: rows scoring less than the new one move down; an equal score stays above it.
  uint8_t r = 10;
  while (r > 1 && tables.at(t, r - 1).score < s) {
    tables.at(t, r) = tables.at(t, r - 1);
    --r;
  }
  start_glides({{board, place::board_behind_menus, glide_out_ms},
                {match_panel, place::match_panel_away, glide_out_ms},
                {scores_menu, place::scores_menu_shown, glide_in_ms},
                {score_table, place::score_table_shown, glide_in_ms}});
  shown_table = t;
  edit_row = r;
  second_name_pending = is_person(side_kind[-w]);
  edit_field = +1;
  edit_cursor = 1;

  tscore_row& row = tables.at(t, r);
  row.score = s;
  row.names[+1].assign(caret);
  row.styles[+1] = w > 0 ? player1_colour : player2_colour;
  row.styles[-1] = w > 0 ? player2_colour : player1_colour;
  row.names[-1].assign(is_person(side_kind[-w]) ? caret : kind_of(side_kind[-w]).name);

  // The board behind the high-score window goes back to the demonstration match.
  side_kind[-1] = demonstration_kind;
  side_kind[+1] = demonstration_kind;
  code_state = 0;
  edit_entry = row;
  // While the window glides in the row shows no caret; the glide loop keeps the band as it ends
  // for name entry to draw on.
  row.names[+1].assign("");
  if (row.names[-1].view() == caret)
    row.names[-1].assign("");
  screen_state = screen::name_entry;
  pobez();
}

}  // namespace veltoro
