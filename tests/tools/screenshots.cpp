// Writes PNG pictures of four composed frames — the main menu, the options, the high-score view
// and a match with a ghosted move and the keyboard cursor — from a game on the headless
// platform with a fixed seed, so that a change in the look shows up in the pictures.
//
//   screenshots [output folder]     (default: the current folder)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "support/test_game.h"

namespace {

using veltoro::Tvel;

// Composes the frame of the current state and writes it as folder/name.png.
bool write_frame(veltoro::TestGame& g, const std::string& folder, const char* name) {
  Tvel& game = g.game;
  g.settle();
  game.prekresli(false);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      game.back_buffer.pixels.data(), game.back_buffer.width, game.back_buffer.height, 32,
      game.back_buffer.width * 4, SDL_PIXELFORMAT_RGB888);
  if (surface == nullptr) {
    std::fprintf(stderr, "screenshots: %s\n", SDL_GetError());
    return false;
  }
  const std::string path = folder + "/" + name + ".png";
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (ok)
    std::printf("%s\n", path.c_str());
  else
    std::fprintf(stderr, "screenshots: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  veltoro::TestGame g(20240607);
  Tvel& game = g.game;
  g.start();
  bool ok = write_frame(g, folder, "main_menu");

  game.hra_nastavenia();
  game.player1_kind = 3;  // a long setting name, to see it inside the frame
  ok = write_frame(g, folder, "options") && ok;

  game.hra_zaciatok();
  game.hra_tabulka();
  ok = write_frame(g, folder, "high_scores") && ok;

  game.hra_zaciatok();
  game.player1_kind = 0;
  game.player2_kind = 0;
  game.hra_suboj();
  game.tahaj(false, 3, 4);  // player 1 plays (3,4)
  game.tahaj(true, 3, 3);   // player 2's move on (3,3) shown as a ghost
  game.board.cursor_col = 3;
  game.board.cursor_row = 3;
  game.board.cursor_shown = true;
  ok = write_frame(g, folder, "match") && ok;
  return ok ? 0 : 1;
}
