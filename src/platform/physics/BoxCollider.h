#pragma once

#include "platform/physics/Collider.h"

namespace sb {

// A rectangle, axis-aligned in its object's frame. Authored: "size" [w, h] (1 × 1 by default)
// and the shared collider fields.
class BoxCollider : public Collider {
public:
    const char* TypeName() const override { return "BoxCollider"; }
    void Read(Fields& fields) override;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                             Vec2 scale) override;
    bool Reshape(b2Fixture& fixture, Vec2 centre, Vec2 scale) override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace sb
