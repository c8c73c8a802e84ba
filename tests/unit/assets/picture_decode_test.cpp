// PNG decoding and sprite loading checked against SDL2_image, which writes the fixtures as the
// artwork tools write them and decodes the carried pictures as a second opinion (Linux only: the
// Windows build links no SDL2_image).
#include "assets/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/resources.h"
#include "assets/sprite_ids.h"
#include "assets/sprite_load.h"

namespace veltoro {
namespace {

// PNG file bytes of surface, written by SDL2_image as the artwork tools write them.
std::vector<uint8_t> png_bytes(SDL_Surface* surface) {
  std::vector<uint8_t> buffer(1 << 20);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << IMG_GetError();
  buffer.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  return buffer;
}

TEST(PictureDecode, PalettePicturesGiveTheirPaletteColoursWithZeroTopByte) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(surface, nullptr);
  const SDL_Color colours[] = {{255, 255, 255, 255}, {254, 255, 255, 255}, {10, 20, 30, 0}};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 3);
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  pixels[0] = 0, pixels[1] = 1, pixels[2] = 2;
  pixels[surface->pitch] = 2, pixels[surface->pitch + 1] = 1, pixels[surface->pitch + 2] = 0;
  const std::vector<uint8_t> file = png_bytes(surface);
  SDL_FreeSurface(surface);

  const std::optional<Bitmap32> decoded = decode_picture(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  const std::vector<uint32_t> expected = {0x00FFFFFFu, 0x00FEFFFFu, 0x000A141Eu,
                                          0x000A141Eu, 0x00FEFFFFu, 0x00FFFFFFu};
  EXPECT_EQ(decoded->pixels, expected);
}

TEST(PictureDecode, AlphaIsIgnored) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  static_cast<uint32_t*>(surface->pixels)[0] = 0x00FF8040u;  // fully transparent
  static_cast<uint32_t*>(surface->pixels)[1] = 0x80102030u;
  const std::vector<uint8_t> file = png_bytes(surface);
  SDL_FreeSurface(surface);
  const std::optional<Bitmap32> decoded = decode_picture(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->pixels, (std::vector<uint32_t>{0x00FF8040u, 0x00102030u}));
}

// The pixels SDL2_image gives for a PNG file, converted to the given 32-bit format.
std::vector<uint32_t> pixels_by_sdl_image(std::span<const uint8_t> file, Uint32 format) {
  SDL_Surface* loaded =
      IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  if (loaded == nullptr)
    return {};
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
  SDL_FreeSurface(loaded);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < converted->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                          static_cast<ptrdiff_t>(y) * converted->pitch);
    pixels.insert(pixels.end(), row, row + converted->w);
  }
  SDL_FreeSurface(converted);
  return pixels;
}

TEST(PictureDecode, EveryCarriedPictureDecodesExactlyAsSdlImageDecodesIt) {
  for (int i = 0; i < spr::count; ++i) {
    SCOPED_TRACE(sprite_names[i]);
    const std::span<const uint8_t> file = find_resource(sprite_names[i]);
    const std::optional<Bitmap32> decoded = decode_picture(file);
    ASSERT_TRUE(decoded.has_value());
    std::vector<uint32_t> expected = pixels_by_sdl_image(file, SDL_PIXELFORMAT_XRGB8888);
    for (uint32_t& p : expected)
      p &= 0x00FFFFFFu;
    EXPECT_TRUE(decoded->pixels == expected);
  }
  // The window icon keeps its alpha.
  const std::span<const uint8_t> icon = find_resource("icon");
  const std::optional<Bitmap32> decoded = decode_picture_with_alpha(icon);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(decoded->pixels == pixels_by_sdl_image(icon, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_FALSE(decode_picture_with_alpha(std::span<const uint8_t>(icon.data(), icon.size() / 2)));
}

TEST(SpriteLoad, BrokenOrMissingPicturesBecomeWhiteOfTheRightSizeWithOneLine) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 44, 32, 32, SDL_PIXELFORMAT_XRGB8888);
  ASSERT_NE(surface, nullptr);
  const std::vector<uint8_t> stone_sized = png_bytes(surface);
  SDL_FreeSurface(surface);
  const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};

  struct Case {
    const char* what;
    uint8_t index;
    std::span<const uint8_t> bytes;
  };
  const Case cases[] = {{"missing", spr::znacka, {}},
                        {"not a picture", spr::doska, garbage},
                        {"wrong size (F6V is 45x33)", 6, stone_sized}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    const Bitmap32 picture = load_sprite_picture(c.index, c.bytes);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(picture.width, sprite_sizes[c.index].width);
    EXPECT_EQ(picture.height, sprite_sizes[c.index].height);
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), transparent_white),
              static_cast<long>(picture.pixels.size()));
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(sprite_names[c.index]), std::string::npos) << message;
  }
  // The right size decodes as it is, silently.
  testing::internal::CaptureStderr();
  const Bitmap32 stone = load_sprite_picture(0, stone_sized);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(stone.pixels, std::vector<uint32_t>(44 * 32, 0u));
}

}  // namespace
}  // namespace veltoro
