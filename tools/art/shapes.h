#pragma once
#include <functional>

#include "art/raster.h"

namespace art {

// A colour for a point of the picture plane; alpha 0 where the shape does not cover the point.
using Shader = std::function<Rgba(double x, double y)>;

// Renders shader into every pixel of out (pixel (i, j) covers [i, i+1) x [j, j+1)) by averaging
// samples x samples points per pixel, and composites the result over what is there.
void render(Raster& out, const Shader& shader, int samples = 6);

// A rectangle of pixels: columns x0..x1 - 1 and rows y0..y1 - 1.
struct Area {
  int x0, y0, x1, y1;
};

// render() limited to the pixels of area (clipped to the picture).
void render(Raster& out, Area area, const Shader& shader, int samples = 6);

// Composites a layer over out: its coverage in each pixel is the share of samples x samples
// points for which inside() holds, and its colour is colour() at the pixel centre. Cheaper than
// render() when the colour is costly and smooth.
void render_layer(Raster& out, const std::function<bool(double x, double y)>& inside,
                  const std::function<Rgba(double x, double y)>& colour, int samples = 6);

// render_layer() limited to the pixels of area (clipped to the picture).
void render_layer(Raster& out, Area area, const std::function<bool(double x, double y)>& inside,
                  const std::function<Rgba(double x, double y)>& colour, int samples = 6);

// Approximate signed distance (negative inside) from (x, y) to the ellipse with centre (cx, cy)
// and radii rx, ry.
double ellipse_distance(double x, double y, double cx, double cy, double rx, double ry);

// Signed distance from (x, y) to an axis-aligned rectangle with rounded corners of radius r.
double rounded_box_distance(double x, double y, double cx, double cy, double half_w, double half_h,
                            double r);

// Hermite step from 0 at e0 to 1 at e1.
double smoothstep(double e0, double e1, double v);

// Clamps v to 0..1.
double saturate(double v);

}  // namespace art
