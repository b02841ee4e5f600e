/*
 * Checks the authored sizes in Read, then fits the box collider and the "Look" child to them in
 * Awake.
 */
#include "game/world/ZoneArea.h"

#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TiledSprite.h"
#include "platform/scene/GameObject.h"

void ZoneArea::Read(sb::Fields& fields) {
    for (auto [key, value] : {std::pair{"size", &size}, std::pair{"lookSize", &lookSize}}) {
        // Awake divides by lookSize, so a zero or negative side is reported and the pair falls
        // back to 1 by 1.
        if (fields.Get(key, *value) && (value->x <= 0.0f || value->y <= 0.0f)) {
            fields.Error(std::string(key) + " must be above 0 both ways");
            *value = {1.0f, 1.0f};
        }
    }
}

void ZoneArea::Awake() {
    sb::GameObject* self = gameObject();
    if (auto* box = self->GetComponent<sb::BoxCollider>()) {
        box->SetSize(size);
        // A zone 2 high gets offset 1 and so spans 0 to 2 above the object.
        box->SetOffset({0.0f, size.y * 0.5f});
    }
    sb::GameObject* look = self->FindChild("Look");
    if (!look) {
        return;
    }
    if (auto* layer = look->GetComponent<sb::TiledSprite>()) {
        layer->size.x = size.x;
        look->SetLocalPosition({0.0f, layer->size.y * 0.5f});
    } else if (look->GetComponent<sb::SpriteRenderer>()) {
        // A zone 6 wide with a look 2 wide is scaled by 3.
        look->SetLocalScale({size.x / lookSize.x, size.y / lookSize.y});
    }
}
