#pragma once
// Where the nine screen items stand: each item's place on the screens that show it, and the
// place it waits at while they do not. Start-up and every transition take their targets here.
#include <cstdint>
#include <initializer_list>

#include "view/tpolozka.h"

namespace veltoro {

// A place of an item's top-left corner in frame pixels.
struct item_place {
  int32_t x;
  int32_t y;
};

namespace place {
// Shown on the main menu.
inline constexpr item_place logo_shown{20, 220};
inline constexpr item_place title_shown{250, 30};
inline constexpr item_place mark_shown{0, 0};
inline constexpr item_place main_menu_shown{320, 155};
// The board behind the menus, where the demonstration match plays, and in a match.
inline constexpr item_place board_behind_menus{-200, 300};
inline constexpr item_place board_in_match{112, 30};
// Where the board stands before the first glide.
inline constexpr item_place board_at_start{100, 50};
// Shown on the other screens.
inline constexpr item_place options_shown{320, 155};
inline constexpr item_place scores_menu_shown{350, 360};
inline constexpr item_place score_table_shown{5, 5};
inline constexpr item_place match_panel_shown{-120, -130};
// Away: off the frame, or (the board) out of the way.
inline constexpr item_place logo_away{-20, -56};
inline constexpr item_place title_away{100, -107};
inline constexpr item_place mark_away{400, -168};
inline constexpr item_place main_menu_away{640, 450};
inline constexpr item_place options_away{640, 150};
inline constexpr item_place scores_menu_away{200, 480};
inline constexpr item_place match_panel_away{50, -287};
inline constexpr item_place score_table_away{-630, 100};
}  // namespace place

// How long an item glides into view, and out of it, in milliseconds.
inline constexpr int32_t glide_in_ms = 1000;
inline constexpr int32_t glide_out_ms = 2000;

// One glide of a transition: the item, its target and the glide's length.
struct glide_order {
  tpolozka& item;
  item_place to;
  int32_t ms;
};

// Starts the glides in the order given (top of the screen's item list first); an item already
// resting at its target stays as it is.
inline void start_glides(std::initializer_list<glide_order> glides) {
  for (const glide_order& g : glides)
    g.item.glide_to(g.to.x, g.to.y, g.ms);
}

}  // namespace veltoro
