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
  // Begins the work; on Linux program, the game's own executable, does it in a copy of its own.
  explicit StartAssets(const char* program = "/proc/self/exe");
  // Waits for whatever was not taken.
  ~StartAssets();
  StartAssets(const StartAssets&) = delete;
  StartAssets& operator=(const StartAssets&) = delete;

  // The decoded sprites, once; waits for them.
  std::array<Bitmap32, spr::count> take_sprites();
  // The font's glyph cache, once; waits for it.
  std::unique_ptr<GlyphCache> take_glyphs();
  // After a take: whether the work was done ahead, while the program went on, rather than made
  // at the take because the copy that was to do it could not.
  bool made_ahead() const;

 private:
  struct Work;  // how this platform does it
  std::unique_ptr<Work> work_;
};

// In the copy of the game that StartAssets starts to do its work: does that work and ends the
// process. In the game itself (and on Windows, which has no such copy): returns at once.
void serve_start_work_if_asked();

}  // namespace veltoro
