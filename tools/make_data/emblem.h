#pragma once
#include "art/raster.h"

namespace make_data {

// The game's emblem on a transparent picture of the given size: a glossy blue disc of the given
// radius around (cx, cy), cut by white (transparent) bars across its lower half, with a glossy
// red square over its upper right. bars is the number of bars (fewer for tiny pictures).
art::Raster emblem_picture(int width, int height, double cx, double cy, double radius, int bars);

}  // namespace make_data
