#include "assets/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace veltoro {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

std::optional<Bitmap32> decode_picture(std::span<const uint8_t> file_bytes) {
  if (file_bytes.empty())
    return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(file_bytes.data(), static_cast<int>(file_bytes.size()));
  if (stream == nullptr)
    return std::nullopt;
  SurfacePtr decoded(IMG_Load_RW(stream, 1));
  if (!decoded)
    return std::nullopt;
  // Converting to a format without alpha copies the colours as they are (no blending, no key).
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XRGB8888, 0));
  if (!converted || SDL_LockSurface(converted.get()) != 0)
    return std::nullopt;
  Bitmap32 picture(converted->w, converted->h);
  for (int y = 0; y < picture.height; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch);
    uint32_t* target = picture.row(y);
    for (int x = 0; x < picture.width; ++x)
      target[x] = source[x] & 0x00FFFFFFu;
  }
  SDL_UnlockSurface(converted.get());
  return picture;
}

}  // namespace veltoro
