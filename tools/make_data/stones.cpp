#include <string>

#include "art/raster.h"
#include "make_data/generators.h"
#include "make_data/palette.h"
#include "make_data/stone.h"

namespace make_data {

bool make_stones(const std::string& dir) {
  for (int k = 0; k < 8; ++k) {
    // The yellow picture is one pixel larger each way; its stone has the common size and
    // position so that it sits in the hollow like the others.
    const int w = k == 6 ? 45 : 44;
    const int h = k == 6 ? 33 : 32;
    const art::Raster large = stone_picture(w, h, {0.7, 0.7, 42.6, 30.6}, stone_colours[k]);
    const art::Raster small = stone_picture(26, 20, {0.7, 0.7, 24.6, 18.6}, stone_colours[k]);
    const std::string name = "F" + std::to_string(k);
    if (!art::save_keyed(large, dir + "/" + name + "V.png", stone_rim(stone_colours[k])) ||
        !art::save_keyed(small, dir + "/" + name + "M.png", stone_rim(stone_colours[k]))) {
      return false;
    }
  }
  return true;
}

}  // namespace make_data
