// The browser: one thread, so the sprites and the font are made when they are taken.
#include "assets/sprite_load.h"
#include "game/flow/start_assets.h"

namespace veltoro {

struct StartAssets::Work {};

void serve_start_work_if_asked() {}

StartAssets::StartAssets(const char*) : work_(std::make_unique<Work>()) {}

StartAssets::~StartAssets() = default;

std::array<Bitmap32, spr::count> StartAssets::take_sprites() {
  return load_sprite_pictures();
}

std::unique_ptr<GlyphCache> StartAssets::take_glyphs() {
  return std::make_unique<GlyphCache>();
}

bool StartAssets::made_ahead() const {
  return false;
}

}  // namespace veltoro
