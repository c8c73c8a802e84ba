#pragma once
#include "art/raster.h"

namespace make_data {

// The eight stone colours in the game's order: black, blue, red, magenta, green, cyan, yellow,
// white (the base colour of the stone's body).
inline const art::Rgba stone_colours[8] = {art::rgb255(34, 34, 40),   art::rgb255(28, 72, 206),
                                           art::rgb255(206, 30, 28),  art::rgb255(196, 36, 170),
                                           art::rgb255(30, 158, 52),  art::rgb255(22, 178, 204),
                                           art::rgb255(240, 196, 24), art::rgb255(236, 234, 228)};

// The grey of the background picture, and the tone its sprites blend their edges toward.
inline const art::Rgba background_grey = art::rgb255(196, 198, 202);

// The wood of the board's top face (light grain, dark grain).
inline const art::Rgba wood_light = art::rgb255(196, 136, 78);
// The darker grain lines of the board's wood.
inline const art::Rgba wood_dark = art::rgb255(136, 82, 42);
// The shaded floor of a hollow: what a stone's edge blends toward.
inline const art::Rgba hollow_floor = art::rgb255(112, 68, 34);

// The light inner area of the menu panel.
inline const art::Rgba panel_light = art::rgb255(232, 206, 158);

}  // namespace make_data
