/*
 * Passes a collider's changes on to Physics. Enabling attaches it and disabling detaches it; the
 * setters store their value first and then tell Physics only while fixture_ is set, since without
 * a fixture there is nothing to update.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

Collider::~Collider() {
    if (gameObject()) {
        world().physics().ReleaseCollider(this);
    }
}

void Collider::Read(Fields& fields) {
    fields.Get("isTrigger", isTrigger_);
    fields.Get("offset", offset_);
    float friction = friction_;
    if (fields.Get("friction", friction)) {
        if (friction < 0.0f) {
            fields.Error("friction must not be negative");
        } else {
            friction_ = friction;
        }
    }
    bool on = true;
    // Read last, so the shared fields above are in place before SetEnabled runs.
    if (fields.Get("enabled", on)) {
        SetEnabled(on);
    }
}

void Collider::OnEnable() {
    world().physics().AttachCollider(this);
}

void Collider::OnDisable() {
    world().physics().DetachCollider(this);
}

void Collider::PoseChanged(const GameObject& changed, uint8_t change) {
    // A new scale, parent or layer can alter the shape, the body it rides or its filtering, so
    // these skip the shortcut and always reach PoseDirty.
    if (rider_ && !(change & (kPoseScaled | kPoseReparent | kPoseLayer))) {
        // A child's trigger moves with its body: only a move between the two shifts it on it.
        for (const GameObject* o = rider_->gameObject(); o; o = o->Parent()) {
            // The climb starts at the body's object, so a match means the body moved too and the
            // trigger's place on it is unchanged.
            if (o == &changed) {
                return;
            }
        }
    }
    world().physics().PoseDirty(this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    if (fixture_) {
        // A trigger may need a body of another kind: take the shape out and put it back.
        world().physics().DetachCollider(this);
        world().physics().AttachCollider(this);
    }
}

void Collider::SetOffset(Vec2 offset) {
    if (offset == offset_) {
        return;
    }
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction < 0.0f ? 0.0f : friction;
    if (fixture_) {
        world().physics().ColliderFrictionChanged(this);
    }
}

bool Collider::ShapeDependsOnScale(Vec2 before, Vec2 after) const {
    // Only the sizes count: (1, 1) to (-1, 1) is no change, (1, 1) to (2, 1) is.
    return std::abs(before.x) != std::abs(after.x) || std::abs(before.y) != std::abs(after.y);
}

void Collider::ShapeChanged() {
    if (fixture_) {
        world().physics().ColliderShapeChanged(this);
    }
}

}  // namespace sb
