#include <algorithm>
#include <cmath>
#include <string>

#include "art/mask.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {
namespace {

constexpr int title_width = 354;
constexpr int title_height = 107;

// The largest point size at which text fits into max_width.
int fitting_size(const std::string& font, const std::string& text, int max_width) {
  int size = 120;
  while (size > 8 && art::text_size(font, size, text).first > max_width) {
    --size;
  }
  return size;
}

}  // namespace

// VELTORO: the title in bevelled golden capitals with a dark outline and a dark shadow below
// and right of it. The shadow holds only dark pixels and every edge blends toward the outline's
// dark brown, so the title shows no grey ring wherever it glides, over the emblem too.
bool make_title(const std::string& dir) {
  const std::string font = art::find_font("DejaVu Serif:bold:width=87");
  if (font.empty()) {
    return false;
  }
  const std::string text = "VELTORO";
  const int size = fitting_size(font, text, 330);
  const auto [tw, th] = art::text_size(font, size, text);
  art::Mask letters(title_width, title_height);
  const int left = (title_width - tw) / 2;
  const int top = (title_height - th) / 2 - 4;
  if (!art::render_text(letters, font, size, text, left, top)) {
    return false;
  }
  const art::Mask outline_blur = letters.blurred(1.3);
  const art::Mask shadow = letters.blurred(1.6).shifted(3, 4);
  const art::Mask height = letters.blurred(1.6);

  // Vertical extent of the ink, for the gradient.
  int ink_top = title_height;
  int ink_bottom = 0;
  for (int y = 0; y < title_height; ++y) {
    for (int x = 0; x < title_width; ++x) {
      if (letters.get(x, y) > 0.5f) {
        ink_top = std::min(ink_top, y);
        ink_bottom = std::max(ink_bottom, y);
      }
    }
  }

  const art::Rgba outline_brown = art::rgb255(64, 34, 14);
  const art::Rgba shadow_brown = art::rgb255(30, 22, 14);
  art::Raster out(title_width, title_height);
  for (int y = 0; y < title_height; ++y) {
    for (int x = 0; x < title_width; ++x) {
      const float sh = static_cast<float>(art::smoothstep(0.15, 0.45, shadow.get(x, y)));
      out.blend(x, y, shadow_brown, sh);
      const float stroke = static_cast<float>(art::smoothstep(0.05, 0.32, outline_blur.get(x, y)));
      out.blend(x, y, outline_brown, stroke);
      const float fill = letters.get(x, y);
      if (fill <= 0.0f) {
        continue;
      }
      // Gold from a light top to a deep lower part, with a glossy band across the upper half.
      const double t = art::saturate((y - ink_top) / std::max(1.0, double(ink_bottom - ink_top)));
      art::Rgba c =
          art::mix(art::rgb255(255, 226, 130), art::rgb255(196, 104, 18), static_cast<float>(t));
      const double gloss = art::smoothstep(0.30, 0.46, t) * (1.0 - art::smoothstep(0.46, 0.62, t));
      c = art::mix(c, art::rgb255(150, 74, 10), static_cast<float>(0.35 * gloss));
      // Bevel: the edges of each stroke slope; those facing the upper left catch the light.
      const double gx = height.get(x + 1, y) - height.get(x - 1, y);
      const double gy = height.get(x, y + 1) - height.get(x, y - 1);
      const double facing = (gx * 0.6 + gy * 0.8) * 2.2;
      c = facing > 0
              ? art::mix(c, art::rgb255(255, 246, 210), static_cast<float>(std::min(0.9, facing)))
              : art::mix(c, art::rgb255(110, 54, 8), static_cast<float>(std::min(0.8, -facing)));
      out.blend(x, y, c, fill);
    }
  }
  return art::save_keyed(out, dir + "/VELTORO.png", shadow_brown);
}

}  // namespace make_data
