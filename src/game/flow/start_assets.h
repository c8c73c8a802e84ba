#pragma once
#include <array>
#include <memory>

#include "assets/sprite_ids.h"
#include "core/bitmap32.h"
#include "view/glyph_cache.h"

namespace veltoro {

// The part of the start that needs no window, begun at program entry so that it runs while the
// window system starts: the 28 sprites decoded, and the text font looked up and read. FormCreate
// takes each result where it used to make it, waiting for it if need be; the results are exactly
// what FormCreate would have made.
class StartAssets {
 public:
  // Begins the work.
  StartAssets();
  // Waits for whatever was not taken.
  ~StartAssets();
  StartAssets(const StartAssets&) = delete;
  StartAssets& operator=(const StartAssets&) = delete;

  // The decoded sprites, once; waits for them.
  std::array<Bitmap32, spr::count> take_sprites();
  // The font's glyph cache, once; waits for it.
  std::unique_ptr<GlyphCache> take_glyphs();

 private:
  struct Work;  // how this platform does it
  std::unique_ptr<Work> work_;
};

}  // namespace veltoro
