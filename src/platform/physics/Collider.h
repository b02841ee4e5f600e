#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace sb {

class Rigidbody;

// Names one collider for as long as it lives; a stale handle resolves to nothing.
struct ColliderHandle {
    uint32_t slot = 0xFFFFFFFFu;
    uint32_t generation = 0;
};

// The physical shape of an object. Authored fields shared by every shape: "isTrigger" (a sensor
// that reports overlaps and pushes nothing), "offset" [x, y] (the shape's centre in the object's
// own axes; it follows the object's scale, so it mirrors with the facing), "friction" (0.4 by
// default), "enabled". The layer is the object's `layer`.
//
// A collider rides the Rigidbody on its own object when that body is active, except that a
// trigger on a kinematic or static body gets a sensor body of its own. A trigger on a child
// object (a hit or hurt box) rides the nearest active dynamic Rigidbody up its parents while it
// is turned as that body is, placed where its object sits on it: it moves with the body at no
// cost of its own. Any other collider on an object without a Rigidbody (zones, switches,
// ground, a shape under a kinematic body) gets a body of its own that follows its object
// whenever the object or a parent is moved: a sensor body for a trigger, a static body for a
// solid shape. Colliders of one family never meet: the family is the nearest Rigidbody up the
// parents (looked up when the collider is enabled), or the object itself when there is none.
class Collider : public Component, public PoseFollower {
public:
    ~Collider() override;
    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void PoseChanged(const GameObject& changed, uint8_t change) override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float Friction() const { return friction_; }
    void SetFriction(float friction);

    // The Rigidbody whose body carries this shape (its own object's, or a parent's for a child's
    // trigger); null when the collider has a body of its own.
    Rigidbody* AttachedRigidbody() const { return rider_; }
    // Whether the shape is in the physics world now (the collider is enabled on an active object
    // and its shape is usable).
    bool InWorld() const { return fixture_ != nullptr; }

protected:
    // Adds the shape to `body`. `centre` is the shape's centre in the body's frame and `scale`
    // the object's world scale, whose signs mirror. Returns null when the shape is unusable.
    virtual b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vec2 centre,
                                     Vec2 scale) = 0;
    // Changes the shape of the existing fixture in place, keeping its contacts; false when the
    // fixture must be made again instead.
    virtual bool Reshape(b2Fixture&, Vec2 /*centre*/, Vec2 /*scale*/) { return false; }
    // Whether the shape on a body of its own changes when the world scale goes from one value to
    // another (a box or circle does not mirror, a chain does).
    virtual bool ShapeDependsOnScale(Vec2 before, Vec2 after) const;
    // Derived classes call this when a field of their shape changed.
    void ShapeChanged();

private:
    friend class Physics;
    friend class ContactReports;

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;

    // Kept by Physics while the shape is in the world.
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;   // when it has a body of its own
    Rigidbody* rider_ = nullptr;  // when it rides a Rigidbody
    const void* family_ = nullptr;
    ColliderHandle handle_;
    int ownIndex_ = -1;   // place in Physics's list of colliders with own bodies
    int layer_ = 0;       // the layer the fixture was filtered with
    uint32_t epoch_ = 0;  // counts the fixtures made for this collider
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    Vec2 syncedScale_{1.0f, 1.0f};
    bool following_ = false;  // told of its object's moves (a body of its own, or a child rider)
    int movedIndex_ = -1;     // place in Physics::movedShapes_
    std::vector<uint32_t> openContacts_;  // contact records where this is the first fixture
};

}  // namespace sb
