#include <filesystem>
#include <string>

#include "art/raster.h"
#include "make_data/emblem.h"
#include "make_data/generators.h"
#include "make_data/palette.h"

namespace make_data {

bool make_emblems(const std::string& dir) {
  const art::Raster large = emblem_picture(173, 168, 84.0, 86.0, 80.5, 3);
  const art::Raster small = emblem_picture(25, 25, 11.8, 13.2, 11.2, 2);
  // The emblem lies on the background; the small one on the darkened high-score window.
  return art::save_keyed(large, dir + "/ZNACKA.png", background_grey) &&
         art::save_keyed(small, dir + "/ZNACKA_M.png", art::rgb255(40, 56, 110));
}

bool make_icons(const std::string& dir) {
  for (const int n : {16, 32, 48, 64, 128, 256}) {
    const double k = n / 64.0;
    // A margin of one twentieth, and the disc shifted down-left so the square fits.
    const art::Raster icon = emblem_picture(n, n, 29.0 * k, 35.0 * k, 28.0 * k, n < 32 ? 2 : 3);
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    std::error_code error;
    std::filesystem::create_directories(dir + "/icons/" + size, error);
    if (!art::save_rgba(icon, dir + "/icons/" + size + "/veltoro.png")) {
      return false;
    }
    if (n == 64 && !art::save_rgba(icon, dir + "/ICON.png")) {
      return false;
    }
  }
  return true;
}

}  // namespace make_data
