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
    {screen::main_menu, main_menu_window, main_menu_lines, close, false, main_menu_keys},
    {screen::high_scores, scores_menu_window, scores_menu_lines, to_main_menu, false,
     high_scores_keys},
    {screen::options, options_window, options_lines, to_main_menu, false, options_keys},
    // Of the panel's seven lines only the last, "Leave game", can be chosen.
    {screen::match, match_panel_window, match_panel_lines, to_main_menu, true, match_keys},
    {screen::match_over, match_panel_window, match_panel_lines, finish_match, true,
     match_over_keys},
    {screen::name_entry, no_window, {}, none, false, name_entry_keys},
};

// Row i answers for screen i, for every screen that answers input.
constexpr bool rows_in_screen_order() {
  if (std::size(responders) != answering_screens)
    return false;
  for (std::size_t i = 0; i < std::size(responders); ++i) {
    if (responders[i].shown_on != static_cast<screen>(i))
      return false;
  }
  return true;
}
static_assert(rows_in_screen_order(), "one responder row per screen, in screen order");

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

const screen_input* input_of(screen state) {
  const auto index = static_cast<std::size_t>(state);
  return index < std::size(responders) ? &responders[index] : nullptr;
}

line_action line_action_of(const screen_input& input, int32_t line) {
  if (line < 0 || static_cast<std::size_t>(line) >= input.lines.size())
    return line_action::none;
  const line_action action = input.lines[static_cast<std::size_t>(line)].action;
  return action == line_action::leave ? input.back : action;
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
    case leave:  // resolved by line_action_of
    case none:
      break;
  }
}

void redraw(Tvel& g) {
  if (!g.gliding)
    g.prekresli(true);
}

}  // namespace veltoro
