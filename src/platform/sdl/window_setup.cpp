#include "platform/sdl/window_setup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "assets/resources.h"
#include "core/bitmap32.h"

namespace veltoro {

namespace {

// Where the window first stands; the table file usually moves it before it is shown.
constexpr int design_left = 240;
constexpr int design_top = 225;

// The program icon from the embedded data; no icon when the data has none or is unreadable.
void set_icon(SDL_Window* window) {
  const auto png = find_resource("icon");
  if (png.empty())
    return;
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (stream == nullptr)
    return;
  SDL_Surface* icon = IMG_Load_RW(stream, 1);
  if (icon == nullptr)
    return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool has_value(const char* variable) {
  return variable != nullptr && variable[0] != '\0';
}

bool init_video_driver(const char* driver) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool start_video(std::string& error) {
  SDL_SetHint(SDL_HINT_APP_NAME, application_title);
  // X11 takes the window class from here; a player's own setting wins.
  setenv("SDL_VIDEO_X11_WMCLASS", application_title, 0);
  // Software frames go straight to X11 shared memory; no OpenGL is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without it X11 drops the click that focuses the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A board game has no business keeping the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A window among others, not a full-screen game: the desktop's compositor stays on.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (has_value(std::getenv("SDL_VIDEODRIVER"))) {
    // The player chose the video driver; take it as it is.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      return true;
    error = SDL_GetError();
    return false;
  }
  // Only a desktop can show the window: without one SDL would settle for an invisible
  // off-screen driver, and a game nobody can see must not start.
  const bool x11 = has_value(std::getenv("DISPLAY"));
  const bool wayland = has_value(std::getenv("WAYLAND_DISPLAY"));
  if (!x11 && !wayland) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (x11 && init_video_driver("x11"))
    return true;
  if (wayland && init_video_driver("wayland"))
    return true;
  if (x11)
    error = std::string("cannot connect to the X display ") + std::getenv("DISPLAY");
  else
    error = std::string("cannot connect to the Wayland display ") + std::getenv("WAYLAND_DISPLAY");
  return false;
}

SDL_Window* create_game_window(std::string& error) {
  SDL_Window* window = SDL_CreateWindow(window_caption, design_left, design_top, frame_width,
                                        frame_height, SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  set_icon(window);
  // Key releases are all the game reads; no input method should swallow them.
  SDL_StopTextInput();
  return window;
}

}  // namespace veltoro
