/*
 * Turns a list of points into a one-sided Box2D chain. points_ keeps them unscaled in the object's
 * axes; CreateFixture works on a scaled and shifted copy, thins it, sets its direction and only
 * then counts it. Reshape is not overridden, so the base's false stands and a changed chain needs
 * a new fixture.
 */
#include "platform/physics/ChainCollider.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

// Box2D refuses chain points closer than its linear slop; keep well clear of it.
constexpr float kMinSpacing = 0.01f;

bool TooClose(const b2Vec2& a, const b2Vec2& b) {
    return b2DistanceSquared(a, b) < kMinSpacing * kMinSpacing;
}

}  // namespace

void ChainCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields.Get("loop", loop_);
    const nlohmann::json* raw = fields.Raw("points");
    if (!raw) {
        return;
    }
    std::vector<Vec2> points;
    bool ok = raw->is_array();
    for (size_t i = 0; ok && i < raw->size(); ++i) {
        const nlohmann::json& p = (*raw)[i];
        ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
        if (ok) {
            points.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
    }
    if (!ok) {
        fields.Error("points must be a list of [x, y]");
        return;
    }
    size_t least = loop_ ? 3 : 2;
    if (points.size() < least) {
        fields.Error(std::string(loop_ ? "a loop" : "a chain") + " needs at least " +
                     std::to_string(least) + " points");
        return;
    }
    points_ = std::move(points);
}

void ChainCollider::SetPoints(std::vector<Vec2> points, bool loop) {
    points_ = std::move(points);
    loop_ = loop;
    ShapeChanged();
}

b2Fixture* ChainCollider::CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                                        Vec2 scale) {
    std::vector<b2Vec2> v;
    v.reserve(points_.size());
    for (Vec2 p : points_) {
        b2Vec2 q(p.x * scale.x + centre.x, p.y * scale.y + centre.y);
        // Measured from the last point kept, not the last one given: x = 0, 0.006, 0.012 keeps 0
        // and 0.012.
        if (v.empty() || !TooClose(v.back(), q)) {
            v.push_back(q);
        }
    }
    // CreateLoop joins the last point to the first itself, so a list that repeats its first point
    // at the end would give an edge of no length.
    if (loop_ && v.size() > 1 && TooClose(v.front(), v.back())) {
        v.pop_back();
    }
    // A mirror turns the chain around; turning the points back keeps the solid side.
    if (scale.x * scale.y < 0.0f) {
        // Two negative scales make a half turn, which keeps the direction; hence the test on the
        // product.
        std::reverse(v.begin(), v.end());
    }
    size_t least = loop_ ? 3 : 2;
    // Counted here because thinning may have dropped points and SetPoints takes a list of any
    // length. Past this check v[0] and v[1] exist.
    if (v.size() < least) {
        Log::Once("chain." + gameObject()->name,
                  "chain collider on " + gameObject()->name + " has too few distinct points");
        return nullptr;
    }
    b2ChainShape shape;
    int count = static_cast<int>(v.size());
    if (loop_) {
        shape.CreateLoop(v.data(), count);
    } else {
        // Ghost points continue the end edges straight on.
        b2Vec2 before = 2.0f * v[0] - v[1];
        // An end of (2, 0), (0, 0) gives 2 * (0, 0) - (2, 0) = (-2, 0), as far past the end as the
        // last edge is long.
        b2Vec2 after = 2.0f * v[v.size() - 1] - v[v.size() - 2];
        shape.CreateChain(v.data(), count, before, after);
    }
    b2FixtureDef d = def;
    d.shape = &shape;
    return body.CreateFixture(&d);
}

}  // namespace sb
