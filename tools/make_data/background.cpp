#include <algorithm>
#include <cmath>
#include <string>

#include "art/noise.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {

// A calm light-grey cloth: a fine woven texture, a faint mottling and a gentle darkening toward
// the corners. The middle of the picture keeps the grey that the sprites' shadows and edges are
// blended against, so they sit on it without seams.
bool make_background(const std::string& dir) {
  constexpr int w = 640;
  constexpr int h = 480;
  art::Raster out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double weave_x = std::sin((x + 0.5) * 2.0944) * std::sin((y + 0.5) * 1.0472 + 0.7);
      const double weave_y = std::sin((y + 0.5) * 2.0944) * std::sin((x + 0.5) * 1.0472 + 1.9);
      const double thread = 0.5 * (weave_x + weave_y);
      const double fleck = art::lattice(x, y, 3) - 0.5;
      const double mottle = art::fractal_noise(x * 0.012, y * 0.012, 4, 17) - 0.5;
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
      const double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      const double vignette = art::smoothstep(0.7, 1.9, dx * dx + dy * dy);
      const double k = 1.0 + 0.010 * thread + 0.012 * fleck + 0.028 * mottle - 0.045 * vignette;
      art::Rgba c = art::scaled(background_grey, static_cast<float>(k));
      c.a = 1.0f;
      out.at(x, y) = c;
    }
  }
  return art::save_opaque(out, dir + "/POZ_ROZM.png");
}

}  // namespace make_data
