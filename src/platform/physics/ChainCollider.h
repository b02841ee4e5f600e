#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace sb {

// A chain of edges through points in the object's own axes: ground outlines, ledges, slopes.
// Authored: "points" [[x, y], ...], "loop" (closes the chain; false by default) and the shared
// collider fields. A chain collides on one side only: the right of its direction of travel.
// So a loop around solid ground runs counter-clockwise (a hole in it clockwise), and an open
// floor line runs from right to left. Bodies slide across its inner points without snagging.
class ChainCollider : public Collider {
public:
    const char* TypeName() const override { return "ChainCollider"; }
    void Read(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return points_; }
    bool Loop() const { return loop_; }
    void SetPoints(std::vector<Vec2> points, bool loop);

protected:
    b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                             Vec2 scale) override;
    bool ShapeDependsOnScale(Vec2 before, Vec2 after) const override { return before != after; }

private:
    std::vector<Vec2> points_;
    bool loop_ = false;
};

}  // namespace sb
