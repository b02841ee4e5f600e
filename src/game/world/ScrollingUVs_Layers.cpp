/*
 * Adds rate times frame time to an offset and hands the sum to the TiledSprite on the same object.
 */
#include "game/world/ScrollingUVs_Layers.h"

#include "platform/content/Fields.h"
#include "platform/render/TiledSprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void ScrollingUVs_Layers::Read(sb::Fields& fields) {
    fields.Get("uvAnimationRate", uvAnimationRate);
    if (fields.Get("textureName", textureName) && textureName != "_MainTex") {
        // A layer has one picture; there is no other texture to scroll.
        fields.Error("textureName \"" + textureName + "\": a layer only has \"_MainTex\"");
    }
    fields.Get("uvOffset", uvOffset);
}

void ScrollingUVs_Layers::LateUpdate() {
    // The offset grows even while the layer is missing or disabled, so a layer switched back on
    // continues from the advanced position.
    uvOffset += uvAnimationRate * world().clock.DeltaTime();
    sb::TiledSprite* layer = gameObject()->GetComponent<sb::TiledSprite>();
    if (layer && layer->enabled()) {
        layer->SetTextureOffset(uvOffset);
    }
}
