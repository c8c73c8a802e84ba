// Program entry: reads the command line, opens the window, builds the game in it and runs the
// message loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "core/random.h"
#include "game/tvel.h"
#include "platform/command_line.h"
#include "platform/console_output.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_setup.h"

namespace {

// Ends a start that ran out of memory (or of the threads and processes memory allows) with one
// line, instead of an abort.
[[noreturn]] void not_enough_memory(const std::string& detail) {
  std::fprintf(stderr, "veltoro: not enough memory to start: %s\n", detail.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Whether an exception tells that memory ran out (or the threads that memory allows).
bool out_of_memory(const std::exception_ptr& error, std::string& detail) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    detail = "no memory is left for the game's pictures and tables";
    return true;
  } catch (const std::system_error& failure) {
    detail = std::string("a helper of the game cannot be started (") + failure.what() + ")";
    return failure.code() == std::errc::resource_unavailable_try_again ||
           failure.code() == std::errc::not_enough_memory;
  } catch (...) {
    return false;
  }
}

// Plays one game; started turns true once the window's message loop runs, from when on a
// failure is no longer one of starting.
int play(int argc, char** argv, bool& started) {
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
  started = true;
  platform->run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Memory running out on a thread of the start (or before main's own handler below is
  // reached) ends the game with the same line, never an abort.
  std::set_terminate([] {
    std::string detail;
    if (const std::exception_ptr error = std::current_exception();
        error != nullptr && out_of_memory(error, detail))
      not_enough_memory(detail);
    std::abort();
  });
  bool started = false;
  try {
    return play(argc, argv, started);
  } catch (...) {
    std::string detail;
    if (started || !out_of_memory(std::current_exception(), detail))
      throw;
    not_enough_memory(detail);
  }
}
