#pragma once

#include <string>
#include <string_view>

#include "platform/render/SpriteSheet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {

// One picture repeated over a rectangle of `size` metres centred on the object (backgrounds,
// parallax and scrolling layers). Each repeat is the picture's own size in metres. The texture
// offset shifts the picture inside the rectangle, in picture units (1 = one whole picture): a
// growing u moves the picture left. Layers that name the same material share one offset, so
// scrolling the material scrolls all of them.
// Authored fields: "sprite", "size" [w,h], "textureOffset" [u,v], "order", "color",
// "material", "enabled".
class TiledSprite : public Component {
public:
    const char* TypeName() const override { return "TiledSprite"; }
    void Read(Fields& fields) override;

    bool SetSprite(std::string_view ref);
    // The offset drawn: the material's when the sprite names one, else its own.
    Vec2 TextureOffset() const;
    // Sets the material's offset when the sprite names one, else its own.
    void SetTextureOffset(Vec2 offset);

    static void SetMaterialOffset(std::string_view material, Vec2 offset);
    static Vec2 MaterialOffset(std::string_view material);
    static void ClearMaterials();

    const SpriteSheet* sheet = nullptr;
    int frame = 0;
    Vec2 size{1.0f, 1.0f};
    Vec2 textureOffset;
    int sortingOrder = 0;
    Color color;
    std::string material;
};

}  // namespace sb
