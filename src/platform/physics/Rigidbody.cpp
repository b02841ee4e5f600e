/*
 * Keeps a body's settings and passes changes on to Box2D while a body exists. Without one,
 * settings wait in the fields and velocity is kept in velocity_. Calls that push or move the body
 * also tell Physics to watch it, because a step looks only at watched bodies. Enabling, disabling,
 * retyping and releasing the body are left to Physics.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

namespace sb {

Rigidbody::~Rigidbody() {
    if (gameObject()) {
        world().physics().ReleaseBody(this);
    }
}

void Rigidbody::Read(Fields& fields) {
    std::string type;
    if (fields.Get("bodyType", type)) {
        if (type == "dynamic") {
            type_ = BodyType::Dynamic;
        } else if (type == "kinematic") {
            type_ = BodyType::Kinematic;
        } else if (type == "static") {
            type_ = BodyType::Static;
        } else {
            fields.Error("bodyType must be \"dynamic\", \"kinematic\" or \"static\", not \"" +
                         type + "\"");
        }
    }
    fields.Get("gravityScale", gravityScale_);
    // Read into a copy, so a rejected value leaves mass_ positive; AddImpulse divides by it.
    float mass = mass_;
    if (fields.Get("mass", mass)) {
        if (mass <= 0.0f) {
            fields.Error("mass must be positive");
        } else {
            mass_ = mass;
        }
    }
    fields.Get("freezeRotation", freezeRotation_);
    fields.Get("freezeX", freezeX_);
    fields.Get("freezeY", freezeY_);
}

void Rigidbody::HashState(StateHasher& hasher) const {
    Vec2 v = Velocity();
    hasher.Add(v.x);
    hasher.Add(v.y);
}

void Rigidbody::OnEnable() {
    world().physics().EnableBody(this);
}

void Rigidbody::OnDisable() {
    world().physics().DisableBody(this);
}

void Rigidbody::PoseChanged(const GameObject& changed, uint8_t change) {
    // Only a plain move of this very object during the sync is ignored. A change to a parent, or
    // of another kind, still marks the pose dirty.
    if (syncing_ && &changed == gameObject() && change == kPoseMoved) {
        return;  // the physics itself put it there
    }
    world().physics().PoseDirty(this);
}

Vec2 Rigidbody::Velocity() const {
    if (!body_) {
        return velocity_;
    }
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (!body_) {
        velocity_ = velocity;
        return;
    }
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    world().physics().Watch(this);
}

void Rigidbody::AddForce(Vec2 force) {
    // With no enabled body the force is dropped, whereas an impulse without a body is kept in
    // velocity_.
    if (body_ && body_->IsEnabled()) {
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
        world().physics().Watch(this);
    }
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (type_ != BodyType::Dynamic) {
        return;
    }
    if (!body_) {
        // The change Box2D would make at once: an impulse of 6 on a mass of 2 adds 3 to the stored
        // velocity.
        velocity_ += impulse / mass_;
        return;
    }
    body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
    world().physics().Watch(this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic) {
        SetType(BodyType::Kinematic);
    } else if (type_ == BodyType::Kinematic) {
        SetType(BodyType::Dynamic);
    }
}

void Rigidbody::SetType(BodyType type) {
    if (type == type_) {
        return;
    }
    type_ = type;
    if (gameObject()) {
        world().physics().BodyTypeChanged(this);
    }
}

void Rigidbody::MovePosition(Vec2 target) {
    // This only records the request; a second call before the step replaces the target.
    moving_ = true;
    moveTarget_ = target;
    if (gameObject()) {
        world().physics().Watch(this);
    }
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0.0f)) {
        return;
    }
    mass_ = mass;
    if (body_) {
        world().physics().RefreshMass(this);
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) {
        body_->SetFixedRotation(freeze);
        // Box2D recomputes the mass data from the fixtures when fixed rotation changes, so the
        // mass is refreshed afterwards.
        world().physics().RefreshMass(this);
    }
}

}  // namespace sb
