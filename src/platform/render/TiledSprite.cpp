/*
 * Reads a tiled sprite's authored fields and manages its texture offset. The offset lives either
 * in the component or, when a material is named, in a process-wide table, so sprites naming the
 * same material scroll together. Entries appear when an offset is first set and last until
 * ClearMaterials.
 */
#include "platform/render/TiledSprite.h"

#include <map>

#include "platform/content/Fields.h"
#include "platform/render/SpriteLibrary.h"

namespace sb {
namespace {

std::map<std::string, Vec2, std::less<>>& Materials() {
    static std::map<std::string, Vec2, std::less<>> materials;
    return materials;
}

}  // namespace

void TiledSprite::Read(Fields& fields) {
    std::string ref;
    if (fields.Get("sprite", ref) && !SetSprite(ref)) {
        fields.Error("no sprite \"" + ref + "\"");
    }
    // A size that was read but is not positive is reported and replaced by 1x1, so the bad value
    // is not kept.
    if (fields.Get("size", size) && (size.x <= 0.0f || size.y <= 0.0f)) {
        fields.Error("size must be above 0 on both axes");
        size = {1.0f, 1.0f};
    }
    fields.Get("textureOffset", textureOffset);
    fields.Get("order", sortingOrder);
    fields.Get("color", color);
    fields.Get("material", material);
    bool on = true;
    if (fields.Get("enabled", on)) {
        SetEnabled(on);
    }
}

bool TiledSprite::SetSprite(std::string_view ref) {
    const SpriteSheet* s = nullptr;
    int f = 0;
    if (!SpriteLibrary::Parse(ref, s, f)) {
        return false;
    }
    sheet = s;
    frame = f;
    return true;
}

// While a material is named, the component's own textureOffset is ignored.
Vec2 TiledSprite::TextureOffset() const {
    return material.empty() ? textureOffset : MaterialOffset(material);
}

void TiledSprite::SetTextureOffset(Vec2 offset) {
    if (material.empty()) {
        textureOffset = offset;
    } else {
        SetMaterialOffset(material, offset);
    }
}

void TiledSprite::SetMaterialOffset(std::string_view name, Vec2 offset) {
    auto it = Materials().find(name);
    if (it == Materials().end()) {
        Materials().emplace(std::string(name), offset);
    } else {
        it->second = offset;
    }
}

// A material whose offset was never set reads as a default Vec2, and the lookup adds no entry.
Vec2 TiledSprite::MaterialOffset(std::string_view name) {
    auto it = Materials().find(name);
    return it == Materials().end() ? Vec2{} : it->second;
}

void TiledSprite::ClearMaterials() {
    Materials().clear();
}

}  // namespace sb
