/*
 * Keeps a circle's radius in the object's own units and turns it into a Box2D circle, applying the
 * world scale whenever the fixture is made or reshaped.
 */
#include "platform/physics/CircleCollider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/content/Fields.h"

namespace sb {
namespace {

constexpr float kMinRadius = 0.005f;

void SetCircle(b2CircleShape& shape, float radius, Vec2 centre, Vec2 scale) {
    // A Box2D circle has a single radius and cannot become an ellipse. At scale (2, -3) a radius
    // of 0.5 becomes 0.5 * 3 = 1.5.
    float s = std::max(std::abs(scale.x), std::abs(scale.y));
    shape.m_p.Set(centre.x, centre.y);
    shape.m_radius = std::max(kMinRadius, radius * s);
}

}  // namespace

void CircleCollider::Read(Fields& fields) {
    Collider::Read(fields);
    float radius = radius_;
    if (fields.Get("radius", radius)) {
        if (radius <= 0.0f) {
            fields.Error("radius must be positive");
        } else {
            radius_ = radius;
        }
    }
}

void CircleCollider::SetRadius(float radius) {
    // Clamped before the comparison, so a negative radius on a circle already at 0 changes
    // nothing. SetCircle still gives such a circle kMinRadius.
    radius = std::max(radius, 0.0f);
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

b2Fixture* CircleCollider::CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                                         Vec2 scale) {
    b2CircleShape shape;
    SetCircle(shape, radius_, centre, scale);
    b2FixtureDef d = def;
    d.shape = &shape;
    return body.CreateFixture(&d);
}

bool CircleCollider::Reshape(b2Fixture& fixture, Vec2 centre, Vec2 scale) {
    SetCircle(*static_cast<b2CircleShape*>(fixture.GetShape()), radius_, centre, scale);
    return true;
}

}  // namespace sb
