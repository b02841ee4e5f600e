#pragma once

#include "platform/physics/Collider.h"

namespace sb {

// A circle. Authored: "radius" (0.5 by default) and the shared collider fields. The radius
// grows with the larger of the object's two world scales.
class CircleCollider : public Collider {
public:
    const char* TypeName() const override { return "CircleCollider"; }
    void Read(Fields& fields) override;

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                             Vec2 scale) override;
    bool Reshape(b2Fixture& fixture, Vec2 centre, Vec2 scale) override;

private:
    float radius_ = 0.5f;
};

}  // namespace sb
