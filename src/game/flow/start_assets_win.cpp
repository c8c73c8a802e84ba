// Windows: the sprites and the font on two threads of their own.
#include <future>

#include "assets/sprite_load.h"
#include "game/flow/start_assets.h"

namespace veltoro {

struct StartAssets::Work {
  std::future<std::array<Bitmap32, spr::count>> sprites =
      std::async(std::launch::async, load_sprite_pictures);
  std::future<std::unique_ptr<GlyphCache>> glyphs =
      std::async(std::launch::async, [] { return std::make_unique<GlyphCache>(); });
};

void serve_start_work_if_asked() {}

StartAssets::StartAssets(const char*) : work_(std::make_unique<Work>()) {}

StartAssets::~StartAssets() {
  if (work_->sprites.valid())
    work_->sprites.wait();
  if (work_->glyphs.valid())
    work_->glyphs.wait();
}

std::array<Bitmap32, spr::count> StartAssets::take_sprites() {
  return work_->sprites.get();
}

std::unique_ptr<GlyphCache> StartAssets::take_glyphs() {
  return work_->glyphs.get();
}

bool StartAssets::made_ahead() const {
  return true;  // the threads always run
}

}  // namespace veltoro
