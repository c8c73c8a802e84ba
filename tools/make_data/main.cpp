// Writes every picture and sound of the game into the folder given as the only argument.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "make_data/generators.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || TTF_Init() != 0) {
    std::fprintf(stderr, "make_data: cannot prepare %s\n", dir.c_str());
    return 1;
  }
  struct Step {
    const char* what;
    bool (*make)(const std::string&);
  };
  const Step steps[] = {
      {"stones", make_data::make_stones},
      {"board", make_data::make_board},
      {"background", make_data::make_background},
      {"menu frame", make_data::make_menu},
      {"cursors", make_data::make_cursors},
      {"title", make_data::make_title},
      {"emblems", make_data::make_emblems},
      {"icons", make_data::make_icons},
      {"logo", make_data::make_logo},
      {"decorations", make_data::make_decorations},
      {"sounds", make_data::make_sounds},
  };
  int status = 0;
  for (const Step& step : steps) {
    if (!step.make(dir)) {
      std::fprintf(stderr, "make_data: failed to write the %s\n", step.what);
      status = 1;
    }
  }
  TTF_Quit();
  return status;
}
