#pragma once
// The lines of the menu windows, one table per window: each line's text as the game builds it,
// its resting colour and what choosing it does. The filling of the windows (menu_contents.cpp)
// and the responder table (screen_input.cpp) both read these tables, so a new menu line is one
// entry here. The setting lines of the options menu and the table name of the high-score menu
// start empty: the frame composition writes them before every frame.
#include <cstdint>
#include <span>
#include <string_view>

#include "view/tokno.h"

namespace veltoro {

// What choosing a menu line (or pressing Esc) does.
enum class line_action : uint8_t {
  none,
  start_match,     // into a new match
  to_options,      // to the options
  to_high_scores,  // to the high-score view
  to_main_menu,    // back to the main menu (a match under way is dropped)
  close,           // ends the game, saving the tables
  next_table,      // shows the next high-score table
  step_option,     // steps the setting of the options line forward
  finish_match,    // from a finished match to the result
  leave,           // what Esc does on the screen shown (the match panel's "Leave gamE")
};

// One line of a menu window.
struct menu_line {
  std::string_view text;  // Windows-1250 bytes
  uint32_t colour = colour_black;
  line_action action = line_action::none;
};

inline constexpr menu_line main_menu_lines[] = {
    {"Wanna plaY", colour_black, line_action::start_match},
    {"    OptionS", colour_black, line_action::to_options},
    {"High scoreS", colour_black, line_action::to_high_scores},
    {"  Quit to OS", colour_black, line_action::close},
};

inline constexpr menu_line options_lines[] = {
    {"  To menU", colour_black, line_action::to_main_menu},
    {"", colour_black, line_action::step_option},  // player 1's kind
    {"", colour_black, line_action::step_option},  // player 1's colour
    {"", colour_black, line_action::step_option},  // player 2's kind
    {"", colour_black, line_action::step_option},  // player 2's colour
};

// Six lines, of which only the first two ever show: the count sets the band height.
inline constexpr menu_line scores_menu_lines[] = {
    {"", colour_black, line_action::next_table},  // the name of the table shown
    {"To menU", colour_black, line_action::to_main_menu}, {}, {}, {}, {},
};

// The match panel, on the match screen and the finished-match screen alike: three free lines,
// the two score lines (the first side's green) and the line that leaves.
inline constexpr menu_line match_panel_lines[] = {
    {},
    {},
    {},
    {"       1: 1000", colour_green},
    {"       2: 1000", colour_black},
    {},
    {"      Leave gamE", colour_black, line_action::leave},
};

// Gives window the lines of table afresh, with the keyboard marker hidden on line 1.
void set_menu_lines(tokno& window, std::span<const menu_line> table);

}  // namespace veltoro
