// Program entry: reads the command line, opens the window, builds the game in it and runs the
// message loop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/random.h"
#include "game/flow/start_assets.h"
#include "game/tvel.h"
#include "platform/command_line.h"
#include "platform/console_output.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_setup.h"

int main(int argc, char** argv) {
  veltoro::serve_start_work_if_asked();  // the copy that does the start's work ends in there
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
  // The sprites and the font get ready while the window system starts.
  auto start_assets = std::make_unique<veltoro::StartAssets>();
  std::string error;
  auto platform = veltoro::SdlPlatform::open(error, command.display);
  if (!platform) {
    std::fprintf(stderr, "veltoro: cannot open the game window: %s\n", error.c_str());
    std::fflush(stderr);
    std::_Exit(1);  // at once: the pictures being decoded for the window are not needed now
  }
  veltoro::GameRandom random;  // seeded from the clock by FormCreate
  veltoro::Tvel game(*platform, random);
  game.start_assets = std::move(start_assets);
  platform->set_event_handler(&game);
  game.FormCreate();
  // The desktop launcher's word that it could not use the player's data folder (the one named)
  // and started the game in a new folder of its own instead.
  if (const char* wanted = std::getenv("VELTORO_DATA_FALLBACK"))
    game.notice_data_fallback(wanted);
  platform->show();
  platform->run();
}
