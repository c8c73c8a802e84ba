// The four menu windows filled from their tables of lines (menu_lines.h).
#include <vector>

#include "game/input/menu_lines.h"
#include "game/tvel.h"

namespace veltoro {

void set_menu_lines(tokno& window, std::span<const menu_line> table) {
  std::vector<ttext> lines;
  lines.reserve(table.size());
  for (const menu_line& line : table)
    lines.push_back(make_line(line.text, line.colour));
  window.set_lines(lines, false, 1);
}

void Tvel::fill_menu_lines() {
  set_menu_lines(main_menu, main_menu_lines);
  set_menu_lines(options_menu, options_lines);
  fill_match_panel_lines();
  set_menu_lines(scores_menu, scores_menu_lines);
}

void Tvel::fill_match_panel_lines() {
  set_menu_lines(match_panel, match_panel_lines);
}

}  // namespace veltoro
