// Composing one whole frame: background, board, emblem items, the windows with the current
// screen's window on top; then, when asked, showing it.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "game/tvel.h"

namespace veltoro {
namespace {

constexpr std::array<std::string_view, 5> player1_kind_names = {
    "1. HumaN", "1. RookiE", "1. BeginneR", "1. IntermediatE", "1. ExperT"};
constexpr std::array<std::string_view, 5> player2_kind_names = {
    "2. HumaN", "2. RookiE", "2. BeginneR", "2. IntermediatE", "2. ExperT"};
constexpr std::array<std::string_view, 8> colour_names = {"BlacK", "BluE", "ReD",    "MagentA",
                                                          "GreeN", "CyaN", "YelloW", "WhitE"};
constexpr std::array<std::string_view, 5> table_names = {"  PeoplE", "  RookiE", "  BeginneR",
                                                         "  IntermediatE", "  ExperT"};

// Places beyond which a window lies wholly outside the frame (its hidden places).
constexpr int32_t menu_hidden_x = 640;
constexpr int32_t panel_hidden_y = -286;
constexpr int32_t scores_menu_hidden_y = 480;
constexpr int32_t table_hidden_x = -630;
constexpr int32_t mark_hidden_y = -168;
constexpr int32_t logo_hidden_y = -56;
constexpr int32_t title_hidden_y = -107;

// Writes the name for value into line of window; a value outside names leaves the text as it is.
// Assigning into the line's string reuses its storage, so a frame allocates nothing.
void write_setting(tokno& window, std::size_t line, std::span<const std::string_view> names,
                   unsigned value) {
  if (value < names.size() && line < window.lines.size())
    window.lines[line].text.assign(names[value]);
}

void set_line_colour(tokno& window, int line, uint32_t colour) {
  if (line >= 0 && static_cast<std::size_t>(line) < window.lines.size())
    window.lines[static_cast<std::size_t>(line)].colour = colour;
}

// Copies the background picture row by row into the frame, without the white test.
void copy_background(Bitmap32& frame, const Bitmap32& background) {
  const int rows = std::min(frame.height, background.height);
  const std::size_t bytes =
      static_cast<std::size_t>(std::min(frame.width, background.width)) * sizeof(uint32_t);
  if (frame.width == background.width && rows == frame.height) {
    std::memcpy(frame.row(0), background.row(0), bytes * static_cast<std::size_t>(rows));
    return;
  }
  for (int r = 0; r < rows; ++r)
    std::memcpy(frame.row(r), background.row(r), bytes);
}

}  // namespace

void Tvel::prekresli(bool present) {
  DrawTarget& target = *draw_target;
  copy_background(back_buffer, sprites->bitmap(spr::poz_rozm));
  board.draw(target, screen_state == screen::match);
  if (mark_item.y > mark_hidden_y)
    sprites->draw_sprite(spr::znacka, mark_item.x, mark_item.y);
  if (logo_item.y > logo_hidden_y)
    sprites->draw_sprite(spr::omrel, logo_item.x, logo_item.y);
  if (title_item.y > title_hidden_y)
    sprites->draw_sprite(spr::veltoro, title_item.x, title_item.y);

  // The settings are written on every frame, whether or not their windows are drawn.
  write_setting(options_menu, 1, player1_kind_names, player1_kind);
  write_setting(options_menu, 2, colour_names, player1_colour);
  write_setting(options_menu, 3, player2_kind_names, player2_kind);
  write_setting(options_menu, 4, colour_names, player2_colour);
  write_setting(scores_menu, 0, table_names, shown_table);

  // The score line of the side to move is green, the other black, whatever the mouse did.
  const int last = static_cast<int>(match_panel.lines.size()) - 1;
  const int s = side_to_move;
  set_line_colour(match_panel, last - (s + 5) / 2, colour_green);
  set_line_colour(match_panel, last - (5 - s) / 2, colour_black);

  const uint16_t score_plus = side_score[+1];
  const uint16_t score_minus = side_score[-1];
  if (options_menu.x < menu_hidden_x && screen_state != screen::options)
    options_menu.draw(target);
  if (match_panel.y > panel_hidden_y && screen_state != screen::match)
    match_panel.draw(target, score_plus, score_minus);
  if (scores_menu.y < scores_menu_hidden_y && screen_state != screen::high_scores)
    scores_menu.draw(target);
  if (main_menu.x < menu_hidden_x && screen_state != screen::main_menu)
    main_menu.draw(target);
  if (score_table.x > table_hidden_x)
    score_table.draw_table(target, tables, shown_table);

  switch (screen_state) {
    case screen::main_menu:
      main_menu.draw(target);
      break;
    case screen::high_scores:
      scores_menu.draw(target);
      break;
    case screen::options:
      options_menu.draw(target);
      break;
    case screen::match:
      match_panel.draw(target, score_plus, score_minus);
      break;
    default:  // match over, name entry, a transition: nothing on top
      break;
  }

  if (present)
    platform.present(back_buffer);
}

}  // namespace veltoro
