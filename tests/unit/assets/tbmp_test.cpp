#include "assets/tbmp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/picture_decode.h"
#include "assets/resources.h"
#include "assets/sprite_load.h"
#include "support/alloc_counter.h"
#include "support/param_name.h"

namespace veltoro {
namespace {

constexpr uint32_t background = 0x00123456u;
constexpr uint8_t probe = 5;  // the store slot the clipping tests draw

// A picture whose every pixel tells its own column and row (never white).
Bitmap32 numbered_picture(int w, int h) {
  Bitmap32 picture(w, h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      picture.at(c, r) = (static_cast<uint32_t>(r) << 12) | static_cast<uint32_t>(c) | 0x00800000u;
  return picture;
}

// A store whose probe slot holds picture and every other slot a 1x1 white dot.
std::array<Bitmap32, spr::count> store_with(Bitmap32 picture) {
  std::array<Bitmap32, spr::count> pictures;
  for (auto& p : pictures)
    p = Bitmap32(1, 1);
  for (auto& p : pictures)
    p.pixels[0] = transparent_white;
  pictures[probe] = std::move(picture);
  return pictures;
}

Bitmap32 filled_frame() {
  Bitmap32 frame(frame_width, frame_height);
  std::fill(frame.pixels.begin(), frame.pixels.end(), background);
  return frame;
}

// What a 640x480 window onto a background with the sprite at (x, y) shows, pixel by pixel.
Bitmap32 seen_through_window(const Bitmap32& sprite, int x, int y) {
  Bitmap32 frame = filled_frame();
  for (int fy = 0; fy < frame_height; ++fy) {
    for (int fx = 0; fx < frame_width; ++fx) {
      const int64_t sx = static_cast<int64_t>(fx) - x;
      const int64_t sy = static_cast<int64_t>(fy) - y;
      if (sx >= 0 && sx < sprite.width && sy >= 0 && sy < sprite.height &&
          sprite.at(static_cast<int>(sx), static_cast<int>(sy)) != transparent_white)
        frame.at(fx, fy) = sprite.at(static_cast<int>(sx), static_cast<int>(sy));
    }
  }
  return frame;
}

struct Placement {
  const char* where;
  int w, h, x, y;
};
void PrintTo(const Placement& p, std::ostream* out) {
  *out << p.where << ": " << p.w << "x" << p.h << " at (" << p.x << ", " << p.y << ")";
}

class DrawSpriteClipping : public testing::TestWithParam<Placement> {};

TEST_P(DrawSpriteClipping, ShowsExactlyWhatAWindowOntoTheFrameShows) {
  const Placement p = GetParam();
  Bitmap32 sprite = numbered_picture(p.w, p.h);
  // A few holes so the key is exercised at the cut edges too.
  sprite.at(0, 0) = transparent_white;
  sprite.at(p.w - 1, p.h - 1) = transparent_white;
  const Bitmap32 expected = seen_through_window(sprite, p.x, p.y);
  Bitmap32 frame = filled_frame();
  tbmp store(frame, store_with(std::move(sprite)));
  store.draw_sprite(probe, p.x, p.y);
  EXPECT_EQ(frame.pixels, expected.pixels);
}

// Stones (44x32), the emblem (173x168), the board (525x446), the background (640x480) and a
// picture larger than the frame, at every edge, each just inside and just outside.
INSTANTIATE_TEST_SUITE_P(
    EveryEdge, DrawSpriteClipping,
    testing::Values(
        Placement{"inside", 44, 32, 300, 200}, Placement{"at origin", 44, 32, 0, 0},
        Placement{"cut left", 44, 32, -10, 100}, Placement{"one column left", 44, 32, -43, 100},
        Placement{"gone left x+w=0", 44, 32, -44, 100}, Placement{"cut right", 44, 32, 620, 100},
        Placement{"one column right", 44, 32, 639, 100},
        Placement{"gone right x=640", 44, 32, 640, 100}, Placement{"cut top", 173, 168, 400, -100},
        Placement{"one row top", 173, 168, 400, -167},
        Placement{"gone top y+h=0", 173, 168, 400, -168},
        Placement{"cut bottom", 173, 168, 400, 400},
        Placement{"one row bottom", 173, 168, 400, 479},
        Placement{"gone bottom y=480", 173, 168, 400, 480},
        Placement{"cut top left corner", 525, 446, -300, -200},
        Placement{"cut bottom right corner", 525, 446, 500, 300},
        Placement{"cut bottom left", 525, 446, -250, 340}, Placement{"background", 640, 480, 0, 0},
        Placement{"background shifted", 640, 480, -3, 5},
        Placement{"larger than frame", 700, 520, -30, -20},
        Placement{"far away", 44, 32, 2000000000, -2000000000},
        Placement{"far away negative", 44, 32, -2147483647, 2147483647}),
    [](const testing::TestParamInfo<Placement>& info) { return param_name(info.param.where); });

TEST(DrawSprite, NegativeXStartsAtSpriteColumnMinusX) {
  Bitmap32 frame = filled_frame();
  tbmp store(frame, store_with(numbered_picture(44, 32)));
  store.draw_sprite(probe, -7, 10);
  EXPECT_EQ(frame.at(0, 10), numbered_picture(44, 32).at(7, 0));
  EXPECT_EQ(frame.at(36, 41), numbered_picture(44, 32).at(43, 31));
  EXPECT_EQ(frame.at(37, 10), background);
}

TEST(DrawSprite, OnlyExactWhiteIsLeftOut) {
  const std::vector<uint32_t> row = {0x00FFFFFFu, 0x00FEFFFFu, 0x00FFFEFFu,
                                     0x00FFFFFEu, 0x00000000u, 0x00FFFFFFu};
  Bitmap32 sprite(static_cast<int>(row.size()), 1);
  sprite.pixels = row;
  Bitmap32 frame = filled_frame();
  tbmp store(frame, store_with(std::move(sprite)));
  store.draw_sprite(probe, 10, 20);
  EXPECT_EQ(frame.at(10, 20), background);
  EXPECT_EQ(frame.at(11, 20), 0x00FEFFFFu);  // red 254, green 255, blue 255
  EXPECT_EQ(frame.at(12, 20), 0x00FFFEFFu);
  EXPECT_EQ(frame.at(13, 20), 0x00FFFFFEu);
  EXPECT_EQ(frame.at(14, 20), 0x00000000u);
  EXPECT_EQ(frame.at(15, 20), background);
}

TEST(DrawSprite, WhiteShowsWhatWasDrawnBeneath) {
  Bitmap32 emblem(4, 1);
  emblem.pixels = {0x000000FFu, transparent_white, transparent_white, 0x00FF0000u};
  std::array<Bitmap32, spr::count> pictures = store_with(std::move(emblem));
  pictures[0] = Bitmap32(4, 1);
  std::fill(pictures[0].pixels.begin(), pictures[0].pixels.end(), 0x00AAAAAAu);
  Bitmap32 frame = filled_frame();
  tbmp store(frame, std::move(pictures));
  store.draw_sprite(0, 100, 100);
  store.draw_sprite(probe, 100, 100);
  EXPECT_EQ(frame.at(100, 100), 0x000000FFu);
  EXPECT_EQ(frame.at(101, 100), 0x00AAAAAAu);
  EXPECT_EQ(frame.at(102, 100), 0x00AAAAAAu);
  EXPECT_EQ(frame.at(103, 100), 0x00FF0000u);
}

TEST(DrawSprite, DrawingTwiceEqualsDrawingOnceAndAllocatesNothing) {
  Bitmap32 sprite = numbered_picture(173, 168);
  for (int r = 0; r < 168; r += 3)
    for (int c = r % 7; c < 173; c += 5)
      sprite.at(c, r) = transparent_white;
  Bitmap32 once = filled_frame();
  Bitmap32 twice = filled_frame();
  tbmp store_once(once, store_with(sprite));
  tbmp store_twice(twice, store_with(sprite));
  store_once.draw_sprite(probe, -20, 330);
  AllocationCounter allocations;
  store_twice.draw_sprite(probe, -20, 330);
  store_twice.draw_sprite(probe, -20, 330);
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_EQ(once.pixels, twice.pixels);
}

TEST(SpriteStore, PicturesStillToComeAreTakenOnceWhenASpriteIsFirstWanted) {
  const Bitmap32 sprite = numbered_picture(44, 32);
  int taken = 0;
  Bitmap32 frame = filled_frame();
  tbmp store(frame, [&] {
    ++taken;
    return store_with(sprite);
  });
  EXPECT_EQ(taken, 0) << "made without the pictures";
  store.draw_sprite(probe, 10, 20);
  EXPECT_EQ(taken, 1);
  store.draw_sprite(probe, 30, 40);
  EXPECT_EQ(store.bitmap(probe).pixels, sprite.pixels);
  EXPECT_EQ(taken, 1);

  Bitmap32 expected = filled_frame();
  tbmp at_once(expected, store_with(sprite));
  at_once.draw_sprite(probe, 10, 20);
  at_once.draw_sprite(probe, 30, 40);
  EXPECT_EQ(frame.pixels, expected.pixels);

  Bitmap32 other = filled_frame();
  tbmp asked_first(other, [&] {
    ++taken;
    return store_with(sprite);
  });
  EXPECT_EQ(asked_first.bitmap(probe).width, 44) << "asking for a picture takes them too";
  EXPECT_EQ(taken, 2);
}

TEST(SpriteStore, LoadsTheTwentyEightPicturesOfTheirSizesFromTheCarriedData) {
  Bitmap32 frame = filled_frame();
  testing::internal::CaptureStderr();
  tbmp store(frame);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int i = 0; i < spr::count; ++i) {
    const Bitmap32& picture = store.bitmap(static_cast<uint8_t>(i));
    SCOPED_TRACE(sprite_names[i]);
    EXPECT_EQ(picture.width, sprite_sizes[i].width);
    EXPECT_EQ(picture.height, sprite_sizes[i].height);
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * picture.height);
    bool top_byte_zero = true;
    bool all_white = true;
    for (uint32_t p : picture.pixels) {
      top_byte_zero = top_byte_zero && (p >> 24) == 0;
      all_white = all_white && p == transparent_white;
    }
    EXPECT_TRUE(top_byte_zero);
    EXPECT_FALSE(all_white);  // an all-white picture is the stand-in for a broken one
  }
}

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
