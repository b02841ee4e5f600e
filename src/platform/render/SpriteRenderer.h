#pragma once

#include <string>
#include <string_view>

#include "platform/render/SpriteSheet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {

// Draws one frame of a sprite sheet at its object's transform. Mirroring follows the sign of
// the object's world scale. Higher sortingOrder draws later (in front).
// Authored fields: "sprite" ("group/name" or "group/name#frame"), "color" [r,g,b,a],
// "order", "enabled".
class SpriteRenderer : public Component {
public:
    const char* TypeName() const override { return "SpriteRenderer"; }
    void Read(Fields& fields) override;

    void SetSprite(const SpriteSheet* sheet, int frame);
    bool SetSprite(std::string_view ref);

    const SpriteSheet* sheet = nullptr;
    int frame = 0;
    Color color;
    int sortingOrder = 0;
};

}  // namespace sb
