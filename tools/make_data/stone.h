#pragma once
#include "art/raster.h"

namespace make_data {

// Where a stone lies in its picture: the bounding box of its outline.
struct StoneBox {
  double left;
  double top;
  double width;
  double height;
};

// A glossy stone of the given body colour seen at the board's oblique angle: a domed top face
// with a specular highlight and a soft rim, above a thin visible side, filling box inside a
// transparent picture of the given size.
art::Raster stone_picture(int width, int height, StoneBox box, art::Rgba body);

// The colour a stone's anti-aliased edge blends toward: its own dark rim.
art::Rgba stone_rim(art::Rgba body);

}  // namespace make_data
