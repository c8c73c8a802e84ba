#pragma once
#include <string>
#include <vector>

#include "contact_sheet/frame.h"

namespace contact_sheet {

// A sprite as the game's sprite store holds it, with its resource name in capitals.
struct NamedSprite {
  std::string name;
  Picture picture;
};

// Every sprite of the game's store, in its index order.
std::vector<NamedSprite> game_sprites();

// Frames the game itself composes, from a game on the headless platform with a fixed seed.
struct GameFrames {
  Picture main_menu;  // at rest, the keyboard marker on the first line, the pointer on the third
  Picture match;      // the opening stones, a ghosted move with the board cursor on it
  Picture crossing;   // the opening glide where the title crosses the emblem most
  Picture crossing_detail;  // where they cross in that frame, at twice the size
  // The board cursor on cell (4, 4) of a match: on the empty hollow, then on a stone of each of
  // the eight colours; each a piece of the frame at twice the size.
  std::vector<Picture> cursor_views;
};

// Composes the frames; empty pictures when the game's pictures cannot be loaded.
GameFrames compose_game_frames();

}  // namespace contact_sheet
