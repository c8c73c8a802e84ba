// The contact sheet's frames are the game's own: a game on the headless platform is driven as a
// player would, and its back buffer is read.
#include "contact_sheet/game_frames.h"

#include <algorithm>
#include <cctype>

#include "assets/sprite_ids.h"
#include "platform/keys.h"
#include "support/test_game.h"

namespace contact_sheet {
namespace {

// The seed of every game of the sheet: a fixed demonstration match behind the menus.
constexpr uint64_t sheet_seed = 20240607;

Picture picture_of(const veltoro::Bitmap32& bitmap) {
  return Picture{bitmap.width, bitmap.height, bitmap.pixels};
}

// The area of the frame that two sprites placed at the items' places both cover.
int overlap(const veltoro::tpolozka& a, veltoro::SpriteSize a_size, const veltoro::tpolozka& b,
            veltoro::SpriteSize b_size) {
  const int left = std::max({a.x, b.x, 0});
  const int right = std::min({a.x + a_size.width, b.x + b_size.width, veltoro::frame_width});
  const int top = std::max({a.y, b.y, 0});
  const int bottom = std::min({a.y + a_size.height, b.y + b_size.height, veltoro::frame_height});
  return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

}  // namespace

std::vector<NamedSprite> game_sprites() {
  veltoro::TestGame g(sheet_seed);
  std::vector<NamedSprite> sprites;
  for (int i = 0; i < veltoro::spr::count; ++i) {
    std::string name = veltoro::sprite_names[i];
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    sprites.push_back({name, picture_of(g.game.sprites->bitmap(static_cast<uint8_t>(i)))});
  }
  return sprites;
}

GameFrames compose_game_frames() {
  GameFrames frames;
  {
    // The opening glide, frame by frame: the one where title and emblem cross most.
    veltoro::TestGame g(sheet_seed);
    veltoro::Tvel& game = g.game;
    int most = 0;
    g.platform.on_present = [&] {
      const int shared = overlap(game.title_item, veltoro::sprite_sizes[veltoro::spr::veltoro],
                                 game.mark_item, veltoro::sprite_sizes[veltoro::spr::znacka]);
      if (shared > most) {
        most = shared;
        frames.crossing = picture_of(g.platform.shown);
      }
    };
    g.start();
    g.platform.on_present = nullptr;

    // At rest: the keyboard marker on the first line, then the pointer on the third.
    g.settle();
    game.FormFormKeyUp(veltoro::vk::up, 0);
    game.FormMouseMove(game.main_menu.x + 120, game.main_menu.y + 160);
    game.prekresli(false);
    frames.main_menu = picture_of(game.back_buffer);
  }
  {
    // Two people: player 1 to move, the ghost of a move on (3, 4) under the board cursor.
    veltoro::TestGame g(sheet_seed);
    veltoro::Tvel& game = g.game;
    g.start();
    game.player1_kind = veltoro::person_kind;
    game.player2_kind = veltoro::person_kind;
    game.hra_suboj();
    g.settle();
    game.FormFormKeyUp(veltoro::vk::left, 0);  // the cursor from (4, 4) to (3, 4), its ghost shown
    game.prekresli(false);
    frames.match = picture_of(game.back_buffer);
  }
  return frames;
}

}  // namespace contact_sheet
