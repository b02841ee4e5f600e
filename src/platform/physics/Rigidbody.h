#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"

class b2Body;

namespace sb {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

// The physics body of an object: it moves the object by velocity, gravity, forces and contacts.
// Authored: "bodyType" ("dynamic", the default, "kinematic" or "static"), "gravityScale" (1),
// "mass" (1), "freezeRotation" (true: a platformer's bodies stay upright), "freezeX" and
// "freezeY" (hold that coordinate; the object may still be placed by code).
//
// The body lives while the object is active: a deactivated object's body leaves the world
// and keeps its velocity for when it comes back. Placing the object in code teleports the body
// at the next step; after each step the body's place is copied back to the object. A body at
// rest costs nothing per step: only bodies that are awake, or that code moved or pushed, are
// looked at.
class Rigidbody : public Component, public PoseFollower {
public:
    ~Rigidbody() override;
    const char* TypeName() const override { return "Rigidbody"; }
    void Read(Fields& fields) override;
    void HashState(StateHasher& hasher) const override;
    void OnEnable() override;
    void OnDisable() override;
    void PoseChanged(const GameObject& changed, uint8_t change) override;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // A force for the next step only: the velocity changes by force × step ÷ mass.
    void AddForce(Vec2 force);
    // A velocity change of impulse ÷ mass, at once.
    void AddImpulse(Vec2 impulse);
    // Kinematic: moved only by its velocity, not by gravity, forces or contacts; clearing the
    // flag makes the body dynamic. A change of kind ends the body's contacts, and those still
    // touching begin again at the next step.
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    void SetKinematic(bool kinematic);
    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    // Moves the body to the target during the next step, with the velocity that takes it there,
    // so what it carries moves along; its own velocity is kept. A static body stays put.
    void MovePosition(Vec2 target);

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    bool FreezeX() const { return freezeX_; }
    void SetFreezeX(bool freeze) { freezeX_ = freeze; }
    bool FreezeY() const { return freezeY_; }
    void SetFreezeY(bool freeze) { freezeY_ = freeze; }

private:
    friend class Physics;

    // What every step reads comes first, close together.
    b2Body* body_ = nullptr;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    Vec2 syncedScale_{1.0f, 1.0f};
    Vec2 stepFrom_;    // where the last step started, for drawing between the last two steps
    Vec2 restLocal_;   // the local position on the physics pose while drawn elsewhere
    Vec2 drawnLocal_;  // the local position as drawn
    int layer_ = -1;   // the object's layer its riders were last checked against
    BodyType type_ = BodyType::Dynamic;
    bool freezeRotation_ = true;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool moving_ = false;
    bool movedInStep_ = false;  // listed in Physics::moved_
    bool poseDirty_ = false;    // its object (or a parent) was moved or changed since the step
    bool syncing_ = false;      // the physics itself is putting its object where the body is
    int watchIndex_ = -1;       // place in Physics::watched_

    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    Vec2 velocity_;   // while there is no body
    int index_ = -1;  // place in Physics's list of active bodies
    std::vector<Collider*> riders_;
    Vec2 moveTarget_;
    Vec2 velocityBeforeMove_;
    Vec2 frozenAt_;
};

}  // namespace sb
