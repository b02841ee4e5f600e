#pragma once

#include <functional>

#include "artgen/canvas.h"

namespace artgen {

// The shared character look: a dark silhouette with flat mid-tones, a coloured rim light
// from behind and above, a thin dark outline, and glowing details (eyes, scarf) with bloom.
struct FigureStyle {
    Vec2 rimDirection{-0.55f, -0.83f};  // towards the light
    float rimWidth = 3.0f;
    Rgba rim = {0.5f, 0.9f, 1.0f, 0.9f};
    Vec2 fillDirection{0.8f, -0.6f};  // a weaker second rim on the front
    float fillWidth = 2.0f;
    Rgba fill = {0.6f, 0.6f, 0.9f, 0.35f};
    float outlineRadius = 1.5f;
    Rgba outline = {0.02f, 0.02f, 0.04f, 1.0f};
    int glowRadius = 8;
    float glowStrength = 1.2f;
};

// Draws one character frame: `body` paints the silhouette and mid-tones, `glow` the
// emissive details. The passes of the style are applied in between.
void drawFigureFrame(Canvas& frame, const FigureStyle& style,
                     const std::function<void(Canvas& body)>& body,
                     const std::function<void(Canvas& glow)>& glow);

}  // namespace artgen
