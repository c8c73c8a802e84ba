// The contact sheet's frames are the game's own: a game on the headless platform is driven as a
// player would, and its back buffer is read.
#include "contact_sheet/game_frames.h"

#include <algorithm>
#include <cctype>

#include "assets/sprite_ids.h"
#include "platform/keys.h"
#include "support/test_game.h"
#include "view/board_lattice.h"

namespace contact_sheet {
namespace {

// The seed of every game of the sheet: a fixed demonstration match behind the menus.
constexpr uint64_t sheet_seed = 20240607;

Picture picture_of(const veltoro::Bitmap32& bitmap) {
  return Picture{bitmap.width, bitmap.height, bitmap.pixels};
}

// A piece of a frame, clipped to it, enlarged by a whole factor pixel for pixel.
Picture enlarged_piece(const Picture& frame, int left, int top, int width, int height, int k) {
  Picture out{
      width * k, height * k,
      std::vector<uint32_t>(static_cast<size_t>(width * k) * static_cast<size_t>(height * k))};
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const int fx = std::clamp(left + x / k, 0, frame.width - 1);
      const int fy = std::clamp(top + y / k, 0, frame.height - 1);
      out.pixels[static_cast<size_t>(y) * out.width + x] =
          frame.pixels[static_cast<size_t>(fy) * frame.width + fx];
    }
  return out;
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
    int title_x = 0;
    g.platform.on_present = [&] {
      const int shared = overlap(game.title_item, veltoro::sprite_sizes[veltoro::spr::veltoro],
                                 game.mark_item, veltoro::sprite_sizes[veltoro::spr::znacka]);
      if (shared > most) {
        most = shared;
        title_x = game.title_item.x;
        frames.crossing = picture_of(g.platform.shown);
      }
    };
    g.start();
    g.platform.on_present = nullptr;
    if (most > 0)
      frames.crossing_detail = enlarged_piece(frames.crossing, title_x + 30, 0, 250, 115, 2);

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

    // The cursor on (4, 4): the empty hollow, then a stone of each colour under it.
    using namespace veltoro::board_lattice;
    const int left =
        game.board.x + static_cast<int>((3 * column_tenths + 4 * lean_tenths) / 10) + cursor_dx - 6;
    const int top = game.board.y + 4 * row_height + cursor_dy - 6;
    game.board.cursor_col = 4;
    game.board.cursor_row = 4;
    game.board.cursor_shown = true;
    for (int under = -1; under < 8; ++under) {
      game.board.stones = {};
      game.board.ghost = {};
      if (under >= 0) {
        game.board.stones[4][4] = +1;
        game.board.colour[+1] = static_cast<uint8_t>(under);
      }
      game.prekresli(false);
      frames.cursor_views.push_back(
          enlarged_piece(picture_of(game.back_buffer), left, top, 64, 50, 2));
    }
  }
  return frames;
}

}  // namespace contact_sheet
