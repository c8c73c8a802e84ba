// Composing one whole frame: background, board, emblem items, the windows with the current
// screen's window on top; then, when asked, showing it.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "core/board/stone_colours.h"
#include "core/search/strengths.h"
#include "game/flow/item_places.h"
#include "game/tvel.h"

namespace veltoro {
namespace {

// A short text built at compile time.
struct fixed_text {
  std::array<char, 24> chars{};
  std::size_t size = 0;
  constexpr void append(std::string_view text) {
    for (char c : text)
      chars[size++] = c;
  }
  constexpr std::string_view view() const { return {chars.data(), size}; }
};

// The options-menu line of each player kind for player number: "1. HumaN" .. "2. ExperT".
constexpr std::array<fixed_text, player_kinds.size()> kind_lines(char number) {
  std::array<fixed_text, player_kinds.size()> lines{};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k].append({&number, 1});
    lines[k].append(". ");
    lines[k].append(player_kinds[k].name);
  }
  return lines;
}

// The high-score menu's line of each table: the people's table, then one per computer strength.
constexpr std::array<fixed_text, table_count> table_lines() {
  std::array<fixed_text, table_count> lines{};
  for (std::size_t t = 0; t < lines.size(); ++t) {
    lines[t].append("  ");
    lines[t].append(t == 0 ? std::string_view("PeoplE") : player_kinds[t].name);
  }
  return lines;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> views_of(const std::array<fixed_text, N>& texts) {
  std::array<std::string_view, N> views{};
  for (std::size_t i = 0; i < N; ++i)
    views[i] = texts[i].view();
  return views;
}

constexpr auto player1_kind_texts = kind_lines('1');
constexpr auto player2_kind_texts = kind_lines('2');
constexpr auto table_texts = table_lines();
constexpr auto player1_kind_names = views_of(player1_kind_texts);
constexpr auto player2_kind_names = views_of(player2_kind_texts);
constexpr auto table_names = views_of(table_texts);
constexpr std::array<std::string_view, colour_count> colour_names = {
    "BlacK", "BluE", "ReD", "MagentA", "GreeN", "CyaN", "YelloW", "WhitE"};
static_assert(player1_kind_names[0] == "1. HumaN" && player2_kind_names[4] == "2. ExperT");
static_assert(table_names[0] == "  PeoplE" && table_names[3] == "  IntermediatE");

// Places beyond which a window lies wholly outside the frame (its away places). The panel's
// test has been one pixel short of its away place since the panel first glided; an item resting
// there draws nothing either way.
constexpr int32_t menu_hidden_x = place::main_menu_away.x;
static_assert(place::options_away.x == menu_hidden_x);
constexpr int32_t panel_hidden_y = place::match_panel_away.y + 1;
constexpr int32_t scores_menu_hidden_y = place::scores_menu_away.y;
constexpr int32_t table_hidden_x = place::score_table_away.x;
constexpr int32_t mark_hidden_y = place::mark_away.y;
constexpr int32_t logo_hidden_y = place::logo_away.y;
constexpr int32_t title_hidden_y = place::title_away.y;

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
    case screen::match_over:  // nothing on top
    case screen::name_entry:
    case screen::transition:
      break;
  }

  if (present)
    platform.present(back_buffer);
}

}  // namespace veltoro
