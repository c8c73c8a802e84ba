#include "game/flow/start_assets.h"

#include "assets/sprite_load.h"

namespace veltoro {

StartAssets::StartAssets()
    : sprites_(std::async(std::launch::async, load_sprite_pictures)),
      glyphs_(std::async(std::launch::async, [] { return std::make_unique<GlyphCache>(); })) {}

StartAssets::~StartAssets() {
  if (sprites_.valid())
    sprites_.wait();
  if (glyphs_.valid())
    glyphs_.wait();
}

std::array<Bitmap32, spr::count> StartAssets::take_sprites() {
  return sprites_.get();
}

std::unique_ptr<GlyphCache> StartAssets::take_glyphs() {
  return glyphs_.get();
}

}  // namespace veltoro
