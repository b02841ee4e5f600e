/*
 * Keeps a box's size in the object's own units and turns it into a Box2D polygon. The world scale
 * is applied only in SetBox, whenever the fixture is made or reshaped, so size_ itself never
 * carries it.
 */
#include "platform/physics/BoxCollider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/content/Fields.h"

namespace sb {
namespace {

// Box2D needs a little area to work with; a degenerate box becomes a sliver.
constexpr float kMinHalfExtent = 0.005f;

void SetBox(b2PolygonShape& shape, Vec2 size, Vec2 centre, Vec2 scale) {
    // SetAsBox takes half extents: a width of 2 at scale -3 gives |-6| * 0.5 = 3. The sign can go,
    // since a mirrored box is the same box.
    float hx = std::max(kMinHalfExtent, std::abs(size.x * scale.x) * 0.5f);
    float hy = std::max(kMinHalfExtent, std::abs(size.y * scale.y) * 0.5f);
    shape.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), 0.0f);
}

}  // namespace

void BoxCollider::Read(Fields& fields) {
    Collider::Read(fields);
    Vec2 size = size_;
    if (fields.Get("size", size)) {
        if (size.x <= 0.0f || size.y <= 0.0f) {
            fields.Error("size must be positive in both directions");
        } else {
            size_ = size;
        }
    }
}

void BoxCollider::SetSize(Vec2 size) {
    size.x = std::max(size.x, 0.0f);
    size.y = std::max(size.y, 0.0f);
    if (size == size_) {
        return;
    }
    size_ = size;
    ShapeChanged();
}

b2Fixture* BoxCollider::CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                                      Vec2 scale) {
    b2PolygonShape shape;
    SetBox(shape, size_, centre, scale);
    b2FixtureDef d = def;
    d.shape = &shape;
    return body.CreateFixture(&d);
}

bool BoxCollider::Reshape(b2Fixture& fixture, Vec2 centre, Vec2 scale) {
    // CreateFixture gives this class polygon shapes only, which is what makes the cast valid.
    SetBox(*static_cast<b2PolygonShape*>(fixture.GetShape()), size_, centre, scale);
    return true;
}

}  // namespace sb
