// The floor of the start-up benchmark: the smallest SDL program that shows on screen what the
// game's start shows. It opens one font with SDL_ttf, maps a 640x480 window named "veltoro" on
// the empty background, 100 ms later shows a frame with a line of text in that font, and ends on
// the close request.
//   bare_sdl_window FONT_FILE
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr Uint32 empty_background = 0xF0F0F0;
constexpr Uint32 frame_colour = 0x205080;
constexpr Uint64 start_delay_ms = 100;  // the game's start timer

void show(SDL_Window* window, Uint32 colour, SDL_Surface* text) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr)
    return;
  SDL_FillRect(surface, nullptr,
               SDL_MapRGB(surface->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
  if (text != nullptr) {
    SDL_Rect at{320, 155, 0, 0};
    SDL_BlitSurface(text, nullptr, surface, &at);
  }
  SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bare_sdl_window FONT_FILE\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game: no OpenGL
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(argv[1], 31);
  if (font == nullptr) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", TTF_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("veltoro", 240, 225, 640, 480, SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_ShowWindow(window);
  show(window, empty_background, nullptr);
  const Uint64 frame_at = SDL_GetTicks64() + start_delay_ms;
  SDL_Surface* text = nullptr;
  for (;;) {
    const Uint64 now = SDL_GetTicks64();
    if (text == nullptr && now >= frame_at) {
      text = TTF_RenderUTF8_Blended(font, "Wanna plaY", SDL_Color{255, 0, 0, 255});
      show(window, frame_colour, text);
    }
    SDL_Event event;
    const int wait = text == nullptr ? static_cast<int>(frame_at - now) : -1;
    if (SDL_WaitEventTimeout(&event, wait) == 0)
      continue;
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
      break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
      show(window, text == nullptr ? empty_background : frame_colour, text);
  }
  // Ends at once, as the game does: nothing of the window is torn down.
  std::fflush(nullptr);
  std::_Exit(0);
}
