// The lines of the four menu windows as the game builds them. The setting lines of the options
// menu and the table name of the high-score menu start empty: the frame composition writes them
// before every frame.
#include "game/tvel.h"

namespace veltoro {

void Tvel::fill_menu_lines() {
  const ttext main_lines[] = {
      make_line("Wanna plaY", colour_black), make_line("    OptionS", colour_black),
      make_line("High scoreS", colour_black), make_line("  Quit to OS", colour_black)};
  main_menu.set_lines(main_lines, false, 1);

  const ttext option_lines[] = {make_line("  To menU", colour_black), make_line("", colour_black),
                                make_line("", colour_black), make_line("", colour_black),
                                make_line("", colour_black)};
  options_menu.set_lines(option_lines, false, 1);

  fill_match_panel_lines();

  // Six lines, of which only the first two ever show: the count sets the band height.
  const ttext score_menu_lines[] = {make_line("", colour_black), make_line("To menU", colour_black),
                                    make_line("", colour_black), make_line("", colour_black),
                                    make_line("", colour_black), make_line("", colour_black)};
  scores_menu.set_lines(score_menu_lines, false, 1);
}

void Tvel::fill_match_panel_lines() {
  const ttext panel_lines[] = {make_line("", colour_black),
                               make_line("", colour_black),
                               make_line("", colour_black),
                               make_line("       1: 1000", colour_green),
                               make_line("       2: 1000", colour_black),
                               make_line("", colour_black),
                               make_line("      Leave gamE", colour_black)};
  match_panel.set_lines(panel_lines, false, 1);
}

}  // namespace veltoro
