/*
 * Reads a sprite component's authored fields and resolves its sprite reference to a sheet pointer
 * and frame through SpriteLibrary.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/SpriteLibrary.h"

namespace sb {

void SpriteRenderer::Read(Fields& fields) {
    std::string ref;
    if (fields.Get("sprite", ref) && !SetSprite(ref)) {
        fields.Error("no sprite \"" + ref + "\"");
    }
    fields.Get("color", color);
    fields.Get("order", sortingOrder);
    bool on = true;
    if (fields.Get("enabled", on)) {
        SetEnabled(on);
    }
}

void SpriteRenderer::SetSprite(const SpriteSheet* s, int f) {
    sheet = s;
    frame = f;
}

bool SpriteRenderer::SetSprite(std::string_view ref) {
    // Parse writes to locals because it can change its outputs even when it fails; a bad reference
    // thus leaves the current sprite in place.
    const SpriteSheet* s = nullptr;
    int f = 0;
    if (!SpriteLibrary::Parse(ref, s, f)) {
        return false;
    }
    SetSprite(s, f);
    return true;
}

}  // namespace sb
