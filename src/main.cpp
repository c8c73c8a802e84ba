// Program entry: opens the window, builds the game in it and runs the message loop.
#include <cstdio>
#include <string>

#include "core/random.h"
#include "game/tvel.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  std::string error;
  auto platform = veltoro::SdlPlatform::open(error);
  if (!platform) {
    std::fprintf(stderr, "veltoro: cannot open the game window: %s\n", error.c_str());
    return 1;
  }
  veltoro::GameRandom random;  // seeded from the clock by FormCreate
  veltoro::Tvel game(*platform, random);
  platform->set_event_handler(&game);
  game.FormCreate();
  platform->show();
  platform->run();
}
