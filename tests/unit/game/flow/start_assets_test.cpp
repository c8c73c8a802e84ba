#include "game/flow/start_assets.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/resource.h>
#endif

#include <array>
#include <memory>
#include <optional>
#include <string>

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

// The game's own executable, which the start starts again to do its work (Linux).
constexpr const char* game_program = VELTORO_GAME_PROGRAM;

TEST(StartAssets, HandsOverExactlyThePicturesAndLettersTheStartWouldMakeItself) {
  testing::internal::CaptureStderr();
  StartAssets assets(game_program);
  const std::array<Bitmap32, spr::count> handed = assets.take_sprites();
  const std::array<int, 2> handed_widths = widths_with(assets.take_glyphs());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(assets.made_ahead());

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
    StartAssets assets(game_program);
    EXPECT_TRUE(assets.take_glyphs()->has_font());
    EXPECT_EQ(assets.take_sprites()[spr::count - 1].width, sprite_sizes[spr::count - 1].width);
  }
  { StartAssets untaken(game_program); }  // waits for its work and lets it go
}

#if !defined(_WIN32)  // Windows does the work on threads: there is no copy that could fail
// Under a small file size limit the start does the work itself, and does not end the program.
class SmallFileSizeLimit {
 public:
  SmallFileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

TEST(StartAssets, WhenNoCopyCanDoTheWorkTheStartDoesItItself) {
  for (const char* program : {"/nonexistent/veltoro", "/bin/true", "small file size limit"}) {
    SCOPED_TRACE(program);
    std::optional<SmallFileSizeLimit> limit;
    if (std::string(program) == "small file size limit") {
      limit.emplace();
      program = game_program;
    }
    StartAssets assets(program);
    limit.reset();
    const std::array<Bitmap32, spr::count> handed = assets.take_sprites();
    EXPECT_FALSE(assets.made_ahead());
    const std::array<Bitmap32, spr::count> made = load_sprite_pictures();
    for (int i = 0; i < spr::count; ++i)
      EXPECT_TRUE(handed[i].pixels == made[i].pixels) << sprite_names[i];
    EXPECT_EQ(widths_with(assets.take_glyphs()), widths_with(std::make_unique<GlyphCache>()));
  }
}
#endif

}  // namespace
}  // namespace veltoro
