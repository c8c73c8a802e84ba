#include "game/input/screen_input.h"

#include "game/input/screen_keys.h"
#include "game/input/setting_steps.h"
#include "platform/keys.h"

namespace veltoro {
namespace {

tokno* main_menu_window(Tvel& g) {
  return &g.main_menu;
}
tokno* scores_menu_window(Tvel& g) {
  return &g.scores_menu;
}
tokno* options_window(Tvel& g) {
  return &g.options_menu;
}
tokno* match_panel_window(Tvel& g) {
  return &g.match_panel;
}
tokno* no_window(Tvel&) {
  return nullptr;
}

using enum line_action;

// The responders by screen state: main menu, high scores, options, match, match over, name
// entry. A transition has none: input waits until the glides rest.
constexpr screen_input responders[] = {
    {main_menu_window,
     {start_match, to_options, to_high_scores, close},
     close,
     false,
     main_menu_keys},
    {scores_menu_window, {next_table, to_main_menu}, to_main_menu, false, high_scores_keys},
    {options_window,
     {to_main_menu, step_option, step_option, step_option, step_option},
     to_main_menu,
     false,
     options_keys},
    // Of the panel's seven lines only the last, "Leave game", can be chosen.
    {match_panel_window,
     {none, none, none, none, none, none, to_main_menu},
     to_main_menu,
     true,
     match_keys},
    {match_panel_window,
     {none, none, none, none, none, none, finish_match},
     finish_match,
     true,
     match_over_keys},
    {no_window, {}, none, false, name_entry_keys},
};
static_assert(std::size(responders) == screen::transition);

}  // namespace

key_group group_of(uint16_t key) {
  switch (key) {
    case vk::enter:
    case vk::space:
      return key_group::confirm;
    case vk::escape:
      return key_group::back;
    case vk::up:
    case 'Q':
      return key_group::up;
    case vk::down:
    case 'A':
      return key_group::down;
    case vk::left:
    case 'O':
      return key_group::left;
    case vk::right:
    case 'P':
      return key_group::right;
    default:
      return key_group::none;
  }
}

const screen_input* input_of(uint8_t state) {
  return state < std::size(responders) ? &responders[state] : nullptr;
}

line_action line_action_of(const screen_input& input, int32_t line) {
  if (line < 0 || static_cast<std::size_t>(line) >= input.lines.size())
    return line_action::none;
  return input.lines[static_cast<std::size_t>(line)];
}

void run_line_action(Tvel& g, line_action action, int32_t line) {
  switch (action) {
    case start_match:
      g.hra_suboj();
      break;
    case to_options:
      g.hra_nastavenia();
      break;
    case to_high_scores:
      g.hra_tabulka();
      break;
    case to_main_menu:
      g.hra_zaciatok();
      break;
    case close:
      g.FormClose();
      break;
    case next_table:
      g.shown_table = step_up(g.shown_table, last_table);
      break;
    case step_option:
      step_option_forward(line, g.player1_kind, g.player1_colour, g.player2_kind, g.player2_colour);
      break;
    case finish_match:
      g.hra_zapis();
      break;
    case none:
      break;
  }
}

void redraw(Tvel& g) {
  if (!g.gliding)
    g.prekresli(true);
}

}  // namespace veltoro
