// Program entry: reads the command line, opens the window, builds the game in it and runs the
// message loop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/random.h"
#include "game/tvel.h"
#include "platform/command_line.h"
#include "platform/console_output.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_setup.h"

int main(int argc, char** argv) {
  const veltoro::CommandLine command = veltoro::parse_command_line(
      std::span<const char* const>(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0));
  if (command.action != veltoro::CommandAction::play)
    veltoro::use_parent_console();
  switch (command.action) {
    case veltoro::CommandAction::show_help:
      std::fputs(veltoro::help_text().c_str(), stdout);
      return 0;
    case veltoro::CommandAction::show_version:
      std::printf("%s\n", veltoro::application_title);
      return 0;
    case veltoro::CommandAction::refuse:
      std::fprintf(stderr, "veltoro: %s\n%s", command.error.c_str(), veltoro::usage_text().c_str());
      return 2;
    case veltoro::CommandAction::play:
      break;
  }
  std::string error;
  auto platform = veltoro::SdlPlatform::open(error, command.display);
  if (!platform) {
    std::fprintf(stderr, "veltoro: cannot open the game window: %s\n", error.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  veltoro::GameRandom random;  // seeded from the clock by FormCreate
  veltoro::Tvel game(*platform, random);
  platform->set_event_handler(&game);
  game.FormCreate();
  // The desktop launcher's word that it could not use the player's data folder (the one named)
  // and started the game in a new folder of its own instead.
  if (const char* wanted = std::getenv("VELTORO_DATA_FALLBACK"))
    game.notice_data_fallback(wanted);
  platform->show();
  game.make_pictures_and_letters();  // while the start timer runs
  platform->run();
}
