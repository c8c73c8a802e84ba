#pragma once
// Helpers of the drawing tests: sprite stores whose pictures tell where they were drawn, a frame
// to draw them into, and ways of finding what landed where.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/sprite_ids.h"
#include "assets/tbmp.h"
#include "game/tvel.h"
#include "view/canvas.h"
#include "view/draw_target.h"

namespace veltoro::drawing_test {

using sprite_pictures = std::array<Bitmap32, spr::count>;

// The colour that marks sprite index in the probe stores (never white, never the background).
constexpr uint32_t probe_colour(int index) {
  return 0x00200000u + static_cast<uint32_t>(index) * 0x0101u;
}

// Every sprite at its real size, wholly white: it draws nothing.
inline sprite_pictures blank_pictures() {
  sprite_pictures p;
  for (int i = 0; i < spr::count; ++i) {
    p[i] = Bitmap32(sprite_sizes[i].width, sprite_sizes[i].height);
    std::fill(p[i].pixels.begin(), p[i].pixels.end(), transparent_white);
  }
  return p;
}

// Every sprite at its real size, white but for its top-left pixel in probe_colour(index): a
// drawn sprite leaves one pixel at its top-left corner.
inline sprite_pictures corner_pictures() {
  sprite_pictures p = blank_pictures();
  for (int i = 0; i < spr::count; ++i)
    p[i].at(0, 0) = probe_colour(i);
  return p;
}

// Every sprite at its real size, filled with probe_colour(index).
inline sprite_pictures solid_pictures() {
  sprite_pictures p;
  for (int i = 0; i < spr::count; ++i) {
    p[i] = Bitmap32(sprite_sizes[i].width, sprite_sizes[i].height);
    std::fill(p[i].pixels.begin(), p[i].pixels.end(), probe_colour(i));
  }
  return p;
}

// A frame of one colour with its own sprite store and text canvas (the real font).
struct ProbeFrame {
  static constexpr uint32_t ground = 0x00406080u;

  explicit ProbeFrame(sprite_pictures pictures)
      : frame(frame_width, frame_height), sprites(frame, std::move(pictures)), canvas(frame) {
    clear();
  }
  // Fills the frame with the ground colour.
  void clear() { std::fill(frame.pixels.begin(), frame.pixels.end(), ground); }
  // Every (x, y) holding colour, in reading order.
  std::vector<std::pair<int, int>> find(uint32_t colour) const {
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.at(x, y) == colour)
          found.emplace_back(x, y);
    return found;
  }
  // Number of pixels that differ from the ground colour.
  int ink() const {
    return static_cast<int>(std::count_if(frame.pixels.begin(), frame.pixels.end(),
                                          [](uint32_t p) { return p != ground; }));
  }

  Bitmap32 frame;
  tbmp sprites;
  Canvas canvas;
  DrawTarget target{frame, sprites, canvas};
};

// Puts a sprite store of the given pictures into a game, so its frames can be read like a probe
// frame's.
inline void use_pictures(Tvel& game, sprite_pictures pictures) {
  game.sprites = std::make_unique<tbmp>(game.back_buffer, std::move(pictures));
  game.draw_target =
      std::make_unique<DrawTarget>(DrawTarget{game.back_buffer, *game.sprites, *game.canvas});
}

// True when the real font was found (texts draw ink); the text tests skip without it.
inline bool font_available() {
  Bitmap32 scratch(64, 64);
  Canvas canvas(scratch);
  canvas.set_font_height(35);
  return canvas.text_width("W") > 0;
}

}  // namespace veltoro::drawing_test
