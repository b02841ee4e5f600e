/*
 * Draws a figure in two separate layers and merges them into the frame. Both layers take over the
 * frame's transform, so the callbacks paint in the same coordinates. Order matters: the rims come
 * before the glow is merged, so glowing parts get no rim, and before the outline, so the rim
 * follows the paint and not the dark border.
 */
#include "artgen/figure_style.h"

#include "artgen/passes.h"

namespace artgen {

void drawFigureFrame(Canvas& frame, const FigureStyle& style,
                     const std::function<void(Canvas& body)>& body,
                     const std::function<void(Canvas& glow)>& glow) {
    Canvas bodyLayer(frame.width(), frame.height());
    bodyLayer.setTransform(frame.transform());
    body(bodyLayer);
    rimLight(bodyLayer, style.rimDirection, style.rimWidth, style.rim);
    if (style.fill.a > 0)
        rimLight(bodyLayer, style.fillDirection, style.fillWidth, style.fill);

    Canvas glowLayer(frame.width(), frame.height());
    glowLayer.setTransform(frame.transform());
    if (glow)
        glow(glowLayer);
    // The glowing parts belong to the silhouette, so the outline goes round them too.
    bodyLayer.draw(glowLayer, 0, 0);
    if (style.outlineRadius > 0)
        outline(bodyLayer, style.outlineRadius, style.outline);

    frame.draw(bodyLayer, 0, 0);
    if (style.glowStrength > 0)
        addGlow(frame, glowLayer, style.glowRadius, style.glowStrength);
}

}  // namespace artgen
