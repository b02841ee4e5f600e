#pragma once

#include "artgen/canvas.h"

namespace artgen {

// Whole-picture passes that give the figures their look: a dark outline around a silhouette,
// a coloured rim where the silhouette faces the light, and soft glows.

// Blurs in place (three box passes, close to a Gaussian of about `radius` pixels).
void blur(Canvas& canvas, int radius);

// Puts a rim of `color` along the edges of the layer's paint that face `towardLight`
// (a unit direction in pixels, e.g. {-0.7, -0.7} for light from the upper left).
void rimLight(Canvas& layer, Vec2 towardLight, float width, Rgba color);

// Grows the layer's silhouette by `radius` pixels in `color`, behind the existing paint.
void outline(Canvas& layer, float radius, Rgba color);

// Adds a blurred copy of `source` onto `target` (a glow), scaled by `strength`.
void addGlow(Canvas& target, const Canvas& source, int radius, float strength);

// Replaces every painted pixel's colour by `color`, keeping its alpha (a silhouette copy).
Canvas silhouette(const Canvas& source, Rgba color);

// Multiplies the alpha of the whole picture.
void fade(Canvas& canvas, float opacity);

}  // namespace artgen
