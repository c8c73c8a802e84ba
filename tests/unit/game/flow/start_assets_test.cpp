#include "game/flow/start_assets.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "assets/sprite_load.h"
#include "view/canvas.h"

namespace veltoro {
namespace {

// The widths of a line with accented letters at cell height 35, regular and bold, in glyphs.
std::array<int, 2> widths_with(std::unique_ptr<GlyphCache> glyphs) {
  Bitmap32 frame(1, 1);
  Canvas canvas(frame, std::move(glyphs));
  canvas.set_font_height(35);
  std::array<int, 2> widths{};
  for (const bool bold : {false, true}) {
    canvas.set_bold(bold);
    widths[bold] = canvas.text_width("Wanna plaY, \xC8\xE1\x9E");
  }
  return widths;
}

TEST(StartAssets, HandsOverExactlyThePicturesAndLettersTheStartWouldMakeItself) {
  testing::internal::CaptureStderr();
  StartAssets assets;
  const std::array<Bitmap32, spr::count> handed = assets.take_sprites();
  const std::array<int, 2> handed_widths = widths_with(assets.take_glyphs());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const std::array<Bitmap32, spr::count> made = load_sprite_pictures();
  for (int i = 0; i < spr::count; ++i) {
    SCOPED_TRACE(sprite_names[i]);
    EXPECT_EQ(handed[i].width, made[i].width);
    EXPECT_EQ(handed[i].height, made[i].height);
    EXPECT_TRUE(handed[i].pixels == made[i].pixels);
  }
  const std::array<int, 2> made_widths = widths_with(std::make_unique<GlyphCache>());
  EXPECT_GT(made_widths[0], 0);
  EXPECT_GT(made_widths[1], made_widths[0]) << "the bold face is a face of its own";
  EXPECT_EQ(handed_widths, made_widths);
}

TEST(StartAssets, LettersTakenBeforeThePicturesAndAnUntakenStartEndCleanly) {
  {
    StartAssets assets;
    EXPECT_TRUE(assets.take_glyphs()->has_font());
    EXPECT_EQ(assets.take_sprites()[spr::count - 1].width, sprite_sizes[spr::count - 1].width);
  }
  { StartAssets untaken; }  // waits for its work and lets it go
}

}  // namespace
}  // namespace veltoro
