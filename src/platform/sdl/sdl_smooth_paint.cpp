// Full screen at a size between two whole scales: the frame enlarged by the next whole scale up,
// then reduced smoothly to the size that fills the screen, black around it.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/sdl_platform.h"

namespace veltoro {

void SdlPlatform::blacken_margins(SDL_Surface& surface, int width, int height) const {
  const Uint32 black = SDL_MapRGB(surface.format, 0, 0, 0);
  const int right = view_.left + width;
  const int bottom = view_.top + height;
  const SDL_Rect margins[] = {{0, 0, surface.w, view_.top},
                              {0, bottom, surface.w, surface.h - bottom},
                              {0, view_.top, view_.left, height},
                              {right, view_.top, surface.w - right, height}};
  for (const SDL_Rect& margin : margins) {
    if (margin.w > 0 && margin.h > 0)
      SDL_FillRect(&surface, &margin, black);
  }
}

void SdlPlatform::paint_smoothed(SDL_Surface& surface) {
  const int scale = view_.scale;
  const int width = frame_width * scale;
  const int height = frame_height * scale;
  if (enlarged_ == nullptr || enlarged_->w != width || enlarged_->h != height) {
    SDL_FreeSurface(enlarged_);
    enlarged_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (enlarged_ == nullptr)
      return;
  }
  auto* pixels = static_cast<uint8_t*>(enlarged_->pixels);
  const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(uint32_t);
  for (int y = 0; y < frame_height; ++y) {
    uint8_t* out = pixels + y * scale * enlarged_->pitch;
    enlarge_row(shown_.row(y), scale, reinterpret_cast<uint32_t*>(out), width);
    for (int copy = 1; copy < scale; ++copy)
      std::memcpy(out + copy * enlarged_->pitch, out, row_bytes);
  }
  const int shown_width = std::min(view_.width, surface.w - view_.left);
  const int shown_height = std::min(view_.height, surface.h - view_.top);
  if (shown_width <= 0 || shown_height <= 0)
    return;
  blacken_margins(surface, shown_width, shown_height);
  SDL_Rect target{view_.left, view_.top, view_.width, view_.height};
  if (surface.format->format == SDL_PIXELFORMAT_RGB888) {
    SDL_SoftStretchLinear(enlarged_, nullptr, &surface, &target);
    return;
  }
  if (reduced_ == nullptr || reduced_->w != view_.width || reduced_->h != view_.height) {
    SDL_FreeSurface(reduced_);
    reduced_ =
        SDL_CreateRGBSurfaceWithFormat(0, view_.width, view_.height, 32, SDL_PIXELFORMAT_RGB888);
    if (reduced_ == nullptr)
      return;
  }
  SDL_SoftStretchLinear(enlarged_, nullptr, reduced_, nullptr);
  SDL_BlitSurface(reduced_, nullptr, &surface, &target);
}

}  // namespace veltoro
