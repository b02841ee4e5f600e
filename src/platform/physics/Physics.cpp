/*
 * Keeps a Box2D world in step with a tree of game objects. A step carries poses changed by code
 * into the bodies (SyncIn), runs the world, writes the resulting poses back (SyncOut) and then
 * delivers the contact reports. SyncOut visits the bodies in watched_, so code that wakes or moves
 * a body must also put it there. A collider's fixture sits on a Rigidbody's body or on a body of
 * its own, as RideTarget decides. The synced values hold what both sides last agreed on, and a
 * difference from them is what counts as a move. Between steps, PlaceForDrawing blends positions
 * and PlaceForRules puts them back.
 */
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/ContactReports.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

constexpr float kRadPerDeg = std::numbers::pi_v<float> / 180.0f;
constexpr float kDegPerRad = 180.0f / std::numbers::pi_v<float>;
// The handle slot that means none taken yet. AttachCollider takes a slot only then, so a collider
// keeps one handle while its fixture comes and goes.
constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
// A zero or negative radius is raised to this, so a query at a point still has a circle and a box
// with some extent.
constexpr float kMinQueryRadius = 0.001f;

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 Scaled(Vec2 v, Vec2 s) {
    return {v.x * s.x, v.y * s.y};
}
// Reads back the pointer that FixtureDef stored. Callers check for null before using it.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
b2BodyType B2Type(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
// An out-of-range layer counts as "Default" (reported when the shape enters the world).
int LayerOf(const GameObject* o) {
    return PhysicsLayers::Valid(o->Layer()) ? o->Layer() : 0;
}
// An object's world transform; a root's is its own, read without walking the hierarchy.
struct Pose {
    Vec2 position;
    float rotation;
    Vec2 scale;
};
Pose PoseOf(const GameObject* o) {
    if (!o->Parent()) {
        return {o->LocalPosition(), o->LocalRotation(), o->LocalScale()};
    }
    return {o->Position(), o->Rotation(), o->LossyScale()};
}
// Where a collider with a body of its own sits: its centre, in the world.
Vec2 OwnBodyPosition(const GameObject* o, Vec2 offset) {
    return offset == Vec2{} ? o->Position() : o->TransformPoint(offset);
}
// Box2D keeps a contact edge as soon as two bounds overlap, so close neighbours are woken as well
// as bodies in real touch.
void WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        e->other->SetAwake(true);
    }
}
// Takes degrees, while Box2D wants radians. The body's velocity is left as it was.
void Teleport(b2Body* body, Vec2 position, float degrees) {
    body->SetTransform(B2(position), degrees * kRadPerDeg);
    if (body->GetType() == b2_staticBody) {
        WakeTouching(body);  // what rests on it must notice it went
    } else {
        body->SetAwake(true);
    }
}
// After a shape changed in place: Box2D recomputes the bounds when the body is placed.
void RefreshBounds(b2Body* body) {
    body->SetTransform(body->GetPosition(), body->GetAngle());
}
// The last item fills the gap, so order is not kept: taking a out of [a, b, c] leaves [c, b]. An
// item that is not in the list changes nothing.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

// The world hands over fixtures whose bounds meet the box, and each is then tested exactly against
// the circle. Returning true asks for the next fixture, false ends the query.
class CircleQuery : public b2QueryCallback {
public:
    CircleQuery(Vec2 centre, float radius, uint32_t mask, bool triggers, bool first,
                std::vector<Collider*>* out)
        : mask_(mask), triggers_(triggers), first_(first), out_(out) {
        circle_.m_p.SetZero();
        circle_.m_radius = std::max(radius, kMinQueryRadius);
        at_.Set(B2(centre), 0.0f);
        box_.lowerBound = B2(centre) - b2Vec2(circle_.m_radius, circle_.m_radius);
        box_.upperBound = B2(centre) + b2Vec2(circle_.m_radius, circle_.m_radius);
    }

    const b2AABB& Box() const { return box_; }
    bool Found() const { return found_; }

    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        // Without includeTriggers a sensor is passed over, and so is a collider whose layer has no
        // bit in the mask. Neither ends the search.
        if (!c || (fixture->IsSensor() && !triggers_) ||
            !(mask_ & PhysicsLayers::Bit(LayerOf(c->gameObject())))) {
            return true;
        }
        if (out_ && std::find(out_->begin(), out_->end(), c) != out_->end()) {
            return true;  // a chain reports once per edge near the box
        }
        const b2Shape* shape = fixture->GetShape();
        int children = shape->GetChildCount();
        for (int i = 0; i < children; ++i) {
            // A shape with many edges is offered whole, so edges with bounds outside the box are
            // skipped before the costlier exact test. A shape with one child needs no such check,
            // as the world has just matched its bounds.
            if (children > 1 && !b2TestOverlap(fixture->GetAABB(i), box_)) {
                continue;
            }
            if (b2TestOverlap(&circle_, 0, shape, i, at_, fixture->GetBody()->GetTransform())) {
                found_ = true;
                if (out_) {
                    out_->push_back(c);
                }
                // One hit settles the shape, so its remaining edges are not tried. The query ends
                // here when one collider is enough, and goes on when it is collecting them.
                return !first_;
            }
        }
        return true;
    }

private:
    b2CircleShape circle_;
    b2Transform at_;
    b2AABB box_;
    uint32_t mask_;
    bool triggers_;
    bool first_;
    bool found_ = false;
    std::vector<Collider*>* out_;
};

// Box2D reports fixtures along the ray in no set order. Returning the fraction shortens the ray to
// that hit, so the last one accepted is the nearest: after hits at 0.6 and then 0.3, one at 0.8 is
// no longer reported.
class RayQuery : public b2RayCastCallback {
public:
    RayQuery(uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider* c = ColliderOf(fixture);
        if (!c || (fixture->IsSensor() && !triggers_) ||
            !(mask_ & PhysicsLayers::Bit(LayerOf(c->gameObject())))) {
            return -1.0f;  // look through it
        }
        hit.collider = c;
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        this->fraction = fraction;
        return fraction;  // only nearer hits from now on
    }

    RaycastHit hit;
    // How far along the ray the last accepted hit lies, from 0 at the start to 1 at the end;
    // Raycast turns it into a distance.
    float fraction = 1.0f;

private:
    uint32_t mask_;
    bool triggers_;
};

}  // namespace

// Passes Box2D's question on to Physics. It is asked when a new pair of bounds overlaps, and again
// for existing contacts after a Refilter.
class Physics::Filter : public b2ContactFilter {
public:
    explicit Filter(const Physics& physics) : physics_(physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return physics_.ShouldCollide(a, b); }

private:
    const Physics& physics_;
};

Physics::Physics(World& /*world*/)
    : reports_(std::make_unique<ContactReports>(*this)),
      filter_(std::make_unique<Filter>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // The world keeps plain pointers to both objects, so they must live for as long as it may call
    // them.
    world_->SetContactListener(reports_.get());
    world_->SetContactFilter(filter_.get());
}

// Defined here because the unique_ptr members need the full types to delete them, and Filter is
// complete only in this file.
Physics::~Physics() = default;

// ---- Stepping ----

void Physics::Step(float dt) {
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    // SyncIn divides by dt.
    if (!(dt > 0.0f)) {
        return;
    }
    // Deliver is the last part of a step, so a step asked for from inside it would nest in the one
    // still running. It is dropped and logged once.
    if (reports_->Delivering()) {
        Log::Once("physics.reentry", "physics step asked for during its own contact reports");
        return;
    }
    // The order matters: steering velocities and frozen axes are set just before the world runs
    // and settled just after, and reports go out once the objects have their new poses.
    SyncIn(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    SyncOut();
    reports_->Deliver();
}

void Physics::SyncIn(float dt) {
    // Shapes first: a moved own body or child rider may wake the bodies it now touches.
    for (size_t i = 0; i < movedShapes_.size(); ++i) {
        // An entry is null when Unfollow withdrew the collider after it was queued.
        Collider* c = movedShapes_[i];
        if (!c) {
            continue;
        }
        // Cleared before the sync, which may detach the collider; Unfollow then has no entry to
        // blank, and a later pose change can queue the collider again.
        c->movedIndex_ = -1;
        if (c->ownBody_) {
            SyncOwnBody(c);
        } else if (c->rider_) {
            SyncChildRider(c);
        }
    }
    movedShapes_.clear();
    const b2Vec2 gravity = world_->GetGravity();
    // Index loop: a teleported static body wakes what rests on it, which joins the list.
    for (size_t i = 0; i < watched_.size(); ++i) {
        Rigidbody* rb = watched_[i];
        if (!rb) {
            continue;
        }
        // The flag drops before the sync, so a change made from here on marks the body again.
        if (rb->poseDirty_) {
            rb->poseDirty_ = false;
            SyncBodyPose(rb);
        }
        b2Body* body = rb->body_;
        // Bringing over the pose was all a static body needed. A pending move is dropped, and
        // SyncOut takes the body off the list.
        if (rb->type_ == BodyType::Static) {
            rb->moving_ = false;
            continue;
        }
        // Where this step begins, kept as the starting point for the blend in PlaceForDrawing.
        rb->stepFrom_ = rb->syncedPosition_;
        if (!rb->moving_ && !body->IsAwake()) {
            continue;  // asleep and not steered: no velocity to hold or to set
        }
        if (rb->moving_) {
            const b2Vec2& v = body->GetLinearVelocity();
            rb->velocityBeforeMove_ = {v.x, v.y};
            // The velocity that would cover the distance in one step: with dt 0.02 and a target
            // 0.1 away it is 5 units a second. SyncOut puts the earlier velocity back.
            body->SetLinearVelocity((1.0f / dt) * (B2(rb->moveTarget_) - body->GetPosition()));
            steered_.push_back(rb);
        }
        // Runs after steering, so a requested move cannot go along a frozen axis either. The
        // position is noted because contacts may still push the body, and SyncOut then restores
        // that axis.
        if (rb->freezeX_ || rb->freezeY_) {
            b2Vec2 v = body->GetLinearVelocity();
            v.x = rb->freezeX_ ? 0.0f : v.x;
            v.y = rb->freezeY_ ? 0.0f : v.y;
            body->SetLinearVelocity(v);
            rb->frozenAt_ = {body->GetPosition().x, body->GetPosition().y};
            // With mass 2, gravity scale 1 and gravity (0, -9.81) the force is (0, 19.62). Passing
            // false keeps the force from waking the body.
            if (rb->freezeY_ && rb->type_ == BodyType::Dynamic) {
                // Gravity would pull it off its height within the step.
                body->ApplyForceToCenter(-body->GetMass() * body->GetGravityScale() * gravity,
                                         false);
            }
        }
    }
}

// Compares for exact equality with the pose last agreed on. This works because SyncOut stores what
// it wrote, so a body's own motion does not come back as a move made by code.
void Physics::SyncBodyPose(Rigidbody* rb) {
    b2Body* body = rb->body_;
    GameObject* o = rb->gameObject();
    Pose pose = PoseOf(o);
    if (pose.scale != rb->syncedScale_) {
        rb->syncedScale_ = pose.scale;
        ReshapeRiders(rb);
    }
    if (pose.position != rb->syncedPosition_ || pose.rotation != rb->syncedRotation_) {
        Teleport(body, pose.position, pose.rotation);
        // Teleport has just woken the neighbours; they must also be watched, or their fall would
        // not reach their objects. They join the end of the list and are visited in the same pass.
        if (body->GetType() == b2_staticBody) {
            WatchTouching(body);
        }
        rb->syncedPosition_ = pose.position;
        rb->syncedRotation_ = pose.rotation;
    }
    // Riders share the body's object, so one look at its layer covers them all.
    int layer = LayerOf(o);
    // EnsureBody and AttachCollider set layer_ to -1, which no layer found here equals, to force
    // this look at every rider.
    if (layer != rb->layer_) {
        rb->layer_ = layer;
        for (Collider* c : rb->riders_) {
            CheckLayer(c);
        }
    }
}

// Brings a collider with its own body up to date: scale first, as it may replace the fixture, then
// the pose, then the layer.
void Physics::SyncOwnBody(Collider* c) {
    GameObject* o = c->gameObject();
    Vec2 scale = o->LossyScale();
    bool reshaped = false;
    if (scale != c->syncedScale_) {
        bool changes = c->ShapeDependsOnScale(c->syncedScale_, scale);
        // Stored before the reshape because RebuildFixture reads the scale from here. It is stored
        // even when the shape does not depend on the change.
        c->syncedScale_ = scale;
        if (changes) {
            reshaped = c->Reshape(*c->fixture_, Vec2{}, scale);
            if (!reshaped) {
                RebuildFixture(c);
            }
        }
    }
    Vec2 position = OwnBodyPosition(o, c->offset_);
    float rotation = o->Rotation();
    // A shape altered in place needs the body placed again even if it did not move, since that is
    // when Box2D recomputes the bounds. A rebuilt fixture got its bounds when it was made.
    if (reshaped || position != c->syncedPosition_ || rotation != c->syncedRotation_) {
        Teleport(c->ownBody_, position, rotation);
        if (c->ownBody_->GetType() == b2_staticBody) {
            WatchTouching(c->ownBody_);
        }
        c->syncedPosition_ = position;
        c->syncedRotation_ = rotation;
    }
    CheckLayer(c);
}

void Physics::SyncChildRider(Collider* c) {
    if (RideTarget(c) != c->rider_) {
        // Turned against its body, or under another one now: it goes where it belongs.
        DetachCollider(c);
        AttachCollider(c);
        return;
    }
    const Placement at = PlacementOn(c, c->rider_);
    // For a child rider syncedPosition_ is measured from the carrying body, while for a collider
    // with its own body it is a place in the world.
    if (at.centre != c->syncedPosition_ || at.scale != c->syncedScale_) {
        c->syncedPosition_ = at.centre;
        c->syncedScale_ = at.scale;
        if (c->Reshape(*c->fixture_, at.centre, at.scale)) {
            RefreshBounds(c->rider_->body_);
        } else {
            RebuildFixture(c);
        }
        // New overlaps are looked at only for awake bodies, and an awake body must be watched for
        // SyncOut to follow it.
        c->rider_->body_->SetAwake(true);
        Watch(c->rider_);
    }
    CheckLayer(c);
}

// Settles the step: forgets the previous step's moves, gives steered bodies their velocity back,
// picks up bodies Box2D woke, then writes poses to the objects while squeezing the watched list.
void Physics::SyncOut() {
    for (Rigidbody* rb : moved_) {
        rb->movedInStep_ = false;
    }
    moved_.clear();
    for (Rigidbody* rb : steered_) {
        if (rb->moving_ && rb->body_) {
            rb->moving_ = false;
            // Steering lasts one step. Going back to the earlier velocity also discards what
            // contacts did to it during the step.
            rb->body_->SetLinearVelocity(B2(rb->velocityBeforeMove_));
        }
    }
    steered_.clear();
    WatchWokenNeighbours();
    // Entries are packed towards the front as the loop runs, dropping nulls and resting bodies:
    // [A, null, B asleep, C] becomes [A, C], with C's watchIndex_ now 1.
    size_t kept = 0;
    for (size_t i = 0; i < watched_.size(); ++i) {
        Rigidbody* rb = watched_[i];
        if (!rb) {
            continue;
        }
        b2Body* body = rb->body_;
        if (rb->type_ == BodyType::Static || !body->IsAwake()) {
            rb->watchIndex_ = -1;  // at rest: nothing to do until something moves it
            continue;
        }
        rb->watchIndex_ = static_cast<int>(kept);
        watched_[kept++] = rb;
        b2Vec2 p = body->GetPosition();
        if (rb->freezeX_ || rb->freezeY_) {
            // A frozen axis takes its value from before the step, a free one from the body: frozen
            // at (2, 5) on y and ending at (3, 4.8), it is held at (3, 5).
            b2Vec2 held(rb->freezeX_ ? rb->frozenAt_.x : p.x, rb->freezeY_ ? rb->frozenAt_.y : p.y);
            b2Vec2 v = body->GetLinearVelocity();
            body->SetLinearVelocity(b2Vec2(rb->freezeX_ ? 0.0f : v.x, rb->freezeY_ ? 0.0f : v.y));
            if (held != p) {
                body->SetTransform(held, body->GetAngle());  // a contact pushed it along
                p = held;
            }
        }
        GameObject* o = rb->gameObject();
        // Raised while physics itself writes the pose; the body is registered as a follower of
        // this same object.
        rb->syncing_ = true;
        if (p.x != rb->syncedPosition_.x || p.y != rb->syncedPosition_.y) {
            o->SetPosition({p.x, p.y});
            // A child's position goes through its parent's transform: remember what it reads
            // back, so the next step does not take the rounding for a move.
            rb->syncedPosition_ = o->Parent() ? o->Position() : Vec2{p.x, p.y};
            moved_.push_back(rb);
            rb->movedInStep_ = true;
        }
        if (!rb->freezeRotation_) {
            float degrees = body->GetAngle() * kDegPerRad;
            if (degrees != rb->syncedRotation_) {
                float parent = o->Parent() ? o->Parent()->Rotation() : 0.0f;
                // The body's angle is in the world and the object stores a local one: 50 degrees
                // under a parent turned by 20 becomes 30. The value read back is remembered, so
                // rounding is not taken for a turn.
                o->SetLocalRotation(degrees - parent);
                rb->syncedRotation_ = o->Rotation();
            }
        }
        rb->syncing_ = false;
    }
    watched_.resize(kept);
}

// Must run before SyncOut packs the list. Bodies added by the loop are visited by it too, so if A
// touches B and B touches C, and all are awake, watching A is enough to reach C.
void Physics::WatchWokenNeighbours() {
    // Box2D wakes a sleeping body through a touching solid contact with an awake one: follow
    // those contacts from every watched body, and from what they reach in turn.
    for (size_t i = 0; i < watched_.size(); ++i) {
        Rigidbody* rb = watched_[i];
        if (!rb || !rb->body_->IsAwake()) {
            continue;
        }
        for (b2ContactEdge* e = rb->body_->GetContactList(); e; e = e->next) {
            if (e->other->IsAwake() && e->contact->IsTouching()) {
                WatchBody(e->other);
            }
        }
    }
}

// Does nothing for a body already on the list or not registered in bodies_, so callers need not
// check either.
void Physics::Watch(Rigidbody* rb) {
    if (rb->watchIndex_ < 0 && rb->index_ >= 0) {
        rb->watchIndex_ = static_cast<int>(watched_.size());
        watched_.push_back(rb);
    }
}

// Blanks the entry instead of erasing it, because other bodies store their places in the list and
// a loop may be running over it. SyncOut removes the gaps.
void Physics::Unwatch(Rigidbody* rb) {
    if (rb->watchIndex_ >= 0) {
        watched_[static_cast<size_t>(rb->watchIndex_)] = nullptr;
        rb->watchIndex_ = -1;
    }
    rb->poseDirty_ = false;
}

// Bodies made for a single collider carry no Rigidbody pointer and are passed over.
void Physics::WatchBody(b2Body* body) {
    if (Rigidbody* rb = reinterpret_cast<Rigidbody*>(body->GetUserData().pointer)) {
        Watch(rb);
    }
}

void Physics::WatchTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        WatchBody(e->other);
    }
}

void Physics::PoseDirty(Rigidbody* rb) {
    if (rb->index_ >= 0) {
        rb->poseDirty_ = true;
        Watch(rb);
    }
}

// Queues a collider once however often it moves before the next step. Without a fixture there is
// nothing to update, as AttachCollider reads the pose afresh.
void Physics::PoseDirty(Collider* c) {
    if (c->movedIndex_ < 0 && c->fixture_) {
        c->movedIndex_ = static_cast<int>(movedShapes_.size());
        movedShapes_.push_back(c);
    }
}

void Physics::Follow(Collider* c) {
    if (!c->following_) {
        c->following_ = true;
        c->gameObject()->AddPoseFollower(c);
    }
}

// Also withdraws a queued sync, which would otherwise reach the collider after its fixture is
// gone.
void Physics::Unfollow(Collider* c) {
    if (c->following_) {
        c->following_ = false;
        c->gameObject()->RemovePoseFollower(c);
    }
    if (c->movedIndex_ >= 0) {
        movedShapes_[static_cast<size_t>(c->movedIndex_)] = nullptr;
        c->movedIndex_ = -1;
    }
}

bool Physics::RidesChild(const Collider* c) const {
    return c->rider_ && c->rider_->gameObject() != c->gameObject();
}

// Gives the shape's centre and scale in the body's own frame. Box2D bodies have no scale, so it
// has to go into the shape and its offset.
Physics::Placement Physics::PlacementOn(const Collider* c, const Rigidbody* rb) const {
    const GameObject* o = c->gameObject();
    const GameObject* carrier = rb->gameObject();
    if (o == carrier) {
        return {Scaled(c->offset_, rb->syncedScale_), rb->syncedScale_};
    }
    // The shape's centre as it sits in the world, seen from the body.
    const Vec2 d = o->TransformPoint(c->offset_) - carrier->Position();
    // Turns the offset back by the carrier's rotation: with the carrier at (10, 0) turned 90
    // degrees and the centre at (10, 2), d is (0, 2) and the result is (2, 0).
    const float r = -carrier->Rotation() * kRadPerDeg;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {{d.x * cs - d.y * sn, d.x * sn + d.y * cs}, o->LossyScale()};
}

// Checks the rule behind watched_: each body counted here is awake and able to move, yet SyncOut
// would not write its pose.
int Physics::UnwatchedAwakeBodies() const {
    int missed = 0;
    for (const Rigidbody* rb : bodies_) {
        if (rb->type_ != BodyType::Static && rb->body_->IsAwake() && rb->watchIndex_ < 0) {
            ++missed;
        }
    }
    return missed;
}

void Physics::PlaceForDrawing(float alpha) {
    // PlaceForRules must have run since the last call. This list is all that remembers how to put
    // bodies back, and a body still at its drawn position would be skipped below.
    placed_.clear();
    for (Rigidbody* rb : moved_) {
        GameObject* o = rb->gameObject();
        // A position that differs from the synced one was set by code after the step; it stands
        // and is not blended.
        if (o->IsDestroyed() || !rb->IsActiveAndEnabled() || o->Position() != rb->syncedPosition_) {
            continue;
        }
        const Vec2 from = rb->stepFrom_;
        const Vec2 to = rb->syncedPosition_;
        // Kept as local positions, so putting one body back is exact whatever its parent does.
        rb->restLocal_ = o->LocalPosition();
        rb->syncing_ = true;
        // An alpha of 0 gives the start of the step and 1 its end: from (0, 0) to (4, 0) at 0.25
        // it is (1, 0). Rotation is not blended.
        o->SetPosition({from.x + (to.x - from.x) * alpha, from.y + (to.y - from.y) * alpha});
        rb->syncing_ = false;
        // Read back and not computed, so that PlaceForRules can compare exactly.
        rb->drawnLocal_ = o->LocalPosition();
        placed_.push_back(rb);
    }
}

// The lists hold plain pointers, so a body must leave them before it goes. placed_ is filled from
// moved_, which is why one flag answers for both.
void Physics::ForgetMoved(Rigidbody* rb) {
    if (rb->movedInStep_) {
        std::erase(moved_, rb);
        std::erase(placed_, rb);
        rb->movedInStep_ = false;
    }
}

// Undoes PlaceForDrawing, so that code after it sees where the step left the bodies and not a
// blend.
void Physics::PlaceForRules() {
    for (Rigidbody* rb : placed_) {
        GameObject* o = rb->gameObject();
        if (o->LocalPosition() == rb->drawnLocal_) {  // else code has moved it since: that stands
            o->SetLocalPosition(rb->restLocal_);
        }
    }
    placed_.clear();
}

// ---- Colliders ----

Rigidbody* Physics::RideTarget(const Collider* c) const {
    const GameObject* o = c->gameObject();
    // A Rigidbody on the same object settles the matter: if it is switched off the result is null,
    // and bodies further up are not considered. Null means the collider gets a body of its own.
    if (Rigidbody* rb = o->GetComponent<Rigidbody>()) {
        if (!rb->IsActiveAndEnabled()) {
            return nullptr;
        }
        // Box2D only lets a dynamic body meet others, so a trigger needs one to sense everything.
        if (c->isTrigger_ && rb->type_ != BodyType::Dynamic) {
            return nullptr;
        }
        return rb;
    }
    // A child's trigger rides the body it belongs to, while it is turned as that body is (a
    // shape on a body cannot turn by itself).
    if (!c->isTrigger_ || !o->Parent()) {
        return nullptr;
    }
    Rigidbody* carrier = o->Parent()->GetComponentInParent<Rigidbody>();
    // The index test leaves out a carrier not yet registered; EnableBody moves the children's
    // triggers over once it is.
    if (!carrier || !carrier->IsActiveAndEnabled() || carrier->type_ != BodyType::Dynamic ||
        carrier->index_ < 0 || o->Rotation() != carrier->gameObject()->Rotation()) {
        return nullptr;
    }
    return carrier;
}

int Physics::CurrentLayer(const GameObject* o) const {
    if (!PhysicsLayers::Valid(o->Layer())) {
        Log::Once("layer." + o->name, "object " + o->name + " has no physics layer " +
                                          std::to_string(o->Layer()) + "; it collides as Default");
    }
    return LayerOf(o);
}

void Physics::CheckLayer(Collider* c) {
    int layer = LayerOf(c->gameObject());
    if (layer != c->layer_) {
        // Refilter makes Box2D judge the shape's existing contacts again, using the layer_ just
        // stored.
        c->layer_ = layer;
        c->fixture_->Refilter();
    }
}

namespace {
// A child's trigger riding a parent's body adds no weight to it.
b2FixtureDef FixtureDef(Collider* c, bool trigger, float friction, bool weightless) {
    b2FixtureDef def;
    def.friction = friction;
    // The density gives the shapes their relative weights; RefreshMass then scales the total to
    // the authored mass.
    def.density = weightless ? 0.0f : 1.0f;
    def.isSensor = trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    return def;
}
}  // namespace

// Gives the collider a fixture on the body RideTarget picks, or on a new one. If no fixture can be
// made, the collider keeps its handle but has no place in the world.
void Physics::AttachCollider(Collider* c) {
    if (c->fixture_) {
        return;
    }
    GameObject* o = c->gameObject();
    if (c->handle_.slot == kNoSlot) {
        uint32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.push_back(nullptr);
            generations_.push_back(1);
        }
        slots_[slot] = c;
        c->handle_ = ColliderHandle{slot, generations_[slot]};
    }
    c->layer_ = CurrentLayer(o);
    Rigidbody* family = o->GetComponentInParent<Rigidbody>();
    // Colliders under the same Rigidbody share a family and do not meet. With no Rigidbody above,
    // the object is the family, so just its own colliders are kept apart.
    c->family_ = family ? static_cast<const void*>(family) : static_cast<const void*>(o);
    if (Rigidbody* rb = RideTarget(c)) {
        // Comes before PlacementOn, which reads the scale EnsureBody stores.
        EnsureBody(rb);
        const bool child = rb->gameObject() != o;
        const Placement at = PlacementOn(c, rb);
        b2Fixture* f = c->CreateFixture(
            *rb->body_, FixtureDef(c, c->isTrigger_, c->friction_, child), at.centre, at.scale);
        if (!f) {
            return;
        }
        c->fixture_ = f;
        c->rider_ = rb;
        rb->riders_.push_back(c);
        if (child) {
            c->syncedPosition_ = at.centre;
            c->syncedScale_ = at.scale;
            // A child can move against its carrier, so it listens to its own object. A rider on
            // the body's object is covered by the body's listening.
            Follow(c);
        } else {
            if (c->layer_ != rb->layer_) {
                rb->layer_ = -1;  // look at every rider's layer at the next step
            }
            PoseDirty(rb);
            // Adding a fixture with density makes Box2D work out the mass from the shapes, so the
            // authored mass has to be set again.
            RefreshMass(rb);
        }
    } else {
        b2FixtureDef def = FixtureDef(c, c->isTrigger_, c->friction_, false);
        Vec2 scale = o->LossyScale();
        Vec2 position = OwnBodyPosition(o, c->offset_);
        float rotation = o->Rotation();
        b2BodyDef bd;
        // A trigger's body is dynamic so that it meets static and kinematic shapes too; it has
        // no weight and no solid shape, so nothing pushes it.
        bd.type = c->isTrigger_ ? b2_dynamicBody : b2_staticBody;
        bd.position = B2(position);
        bd.angle = rotation * kRadPerDeg;
        bd.gravityScale = 0.0f;
        bd.fixedRotation = true;
        b2Body* body = world_->CreateBody(&bd);
        b2Fixture* f = c->CreateFixture(*body, def, Vec2{}, scale);
        if (!f) {
            world_->DestroyBody(body);
            return;
        }
        c->ownBody_ = body;
        c->fixture_ = f;
        c->syncedPosition_ = position;
        c->syncedRotation_ = rotation;
        c->syncedScale_ = scale;
        c->ownIndex_ = static_cast<int>(ownBodies_.size());
        ownBodies_.push_back(c);
        Follow(c);
    }
    // Goes up with each new fixture, here and in RebuildFixture, but not when a shape changes in
    // place.
    ++c->epoch_;
}

void Physics::DetachCollider(Collider* c) {
    if (!c->fixture_) {
        return;
    }
    // Box2D ends the shape's contacts as it goes; the reports keep the ends for the next step.
    Unfollow(c);
    if (Rigidbody* rb = c->rider_) {
        rb->body_->DestroyFixture(c->fixture_);
        c->fixture_ = nullptr;
        c->rider_ = nullptr;
        // Changes riders_, so a loop that detaches riders must run over a copy.
        SwapRemove(rb->riders_, c);
        RefreshMass(rb);
        return;
    }
    world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
    c->fixture_ = nullptr;
    size_t i = static_cast<size_t>(c->ownIndex_);
    // The last collider takes the freed place and its index. When c is itself the last, it is
    // written over itself and then popped.
    ownBodies_[i] = ownBodies_.back();
    ownBodies_[i]->ownIndex_ = c->ownIndex_;
    ownBodies_.pop_back();
    c->ownIndex_ = -1;
}

void Physics::ReleaseCollider(Collider* c) {
    DetachCollider(c);
    if (c->handle_.slot != kNoSlot) {
        slots_[c->handle_.slot] = nullptr;
        // Makes old handles stale before the slot is reused: after slot 3 goes from generation 1
        // to 2, a handle {3, 1} no longer resolves, even with a new collider there.
        ++generations_[c->handle_.slot];
        freeSlots_.push_back(c->handle_.slot);
        c->handle_ = ColliderHandle{};
    }
}

// For shapes that cannot change in place. The new fixture is made before the old one goes, so a
// failure leaves the collider whole. Destroying the old fixture ends its contacts, which Reshape
// avoids.
void Physics::RebuildFixture(Collider* c) {
    b2Body* body = c->rider_ ? c->rider_->body_ : c->ownBody_;
    const Placement at = c->rider_ ? PlacementOn(c, c->rider_) : Placement{Vec2{}, c->syncedScale_};
    b2Fixture* fresh = c->CreateFixture(
        *body, FixtureDef(c, c->isTrigger_, c->friction_, RidesChild(c)), at.centre, at.scale);
    if (!fresh) {
        return;  // keep the shape it had
    }
    body->DestroyFixture(c->fixture_);
    c->fixture_ = fresh;
    ++c->epoch_;
    if (c->rider_) {
        RefreshMass(c->rider_);
    }
}

void Physics::ColliderShapeChanged(Collider* c) {
    if (!c->fixture_) {
        return;
    }
    if (Rigidbody* rb = c->rider_) {
        const Placement at = PlacementOn(c, rb);
        // Tries to change the shape in place, which keeps its contacts. Bounds and mass are then
        // refreshed by hand; RebuildFixture sees to both itself.
        if (c->Reshape(*c->fixture_, at.centre, at.scale)) {
            RefreshBounds(rb->body_);
            RefreshMass(rb);
        } else {
            RebuildFixture(c);
        }
        return;
    }
    // An offset moves the own body at the next step; the shape itself sits at its centre.
    PoseDirty(c);
    if (c->Reshape(*c->fixture_, Vec2{}, c->syncedScale_)) {
        RefreshBounds(c->ownBody_);
    } else {
        RebuildFixture(c);
    }
}

void Physics::ColliderFrictionChanged(Collider* c) {
    if (!c->fixture_) {
        return;
    }
    c->fixture_->SetFriction(c->friction_);
    // Box2D mixes the friction of both shapes when a contact is made and keeps the result there,
    // so contacts that already exist must be told to work it out again.
    for (b2ContactEdge* e = c->fixture_->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (contact->GetFixtureA() == c->fixture_ || contact->GetFixtureB() == c->fixture_) {
            contact->ResetFriction();
        }
    }
}

void Physics::ReshapeRiders(Rigidbody* rb) {
    // A child's trigger hears of the scale itself and follows on its own.
    bool inPlace = false;
    for (Collider* c : rb->riders_) {
        if (RidesChild(c)) {
            continue;
        }
        if (c->Reshape(*c->fixture_, Scaled(c->offset_, rb->syncedScale_), rb->syncedScale_)) {
            inPlace = true;
        } else {
            RebuildFixture(c);
        }
    }
    if (inPlace) {
        // Placing the body once refreshes the bounds of all its shapes, so this waits until the
        // loop is done.
        RefreshBounds(rb->body_);
    }
    RefreshMass(rb);
}

// Decides by the stored family_ and layer_, not by the objects, so CheckLayer must keep layer_
// current. Despite the const it wakes and watches both bodies when the pair may meet.
bool Physics::ShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) {
        return true;
    }
    if (a->family_ == b->family_ || !layers_.Collide(a->layer_, b->layer_)) {
        return false;  // parts of one body, or layers that do not meet
    }
    // Box2D only looks at contacts with an awake body, and a new pair with a sensor would
    // not wake a body that sleeps: wake both, so the overlap is seen at once.
    fa->GetBody()->SetAwake(true);
    fb->GetBody()->SetAwake(true);
    auto* self = const_cast<Physics*>(this);
    // A body woken here has to be watched as well, or SyncOut would miss its motion.
    self->WatchBody(fa->GetBody());
    self->WatchBody(fb->GetBody());
    return true;
}

Collider* Physics::Resolve(ColliderHandle handle) const {
    // The first test also covers kNoSlot. A collider that is detached but not released still
    // resolves.
    if (handle.slot >= slots_.size() || generations_[handle.slot] != handle.generation) {
        return nullptr;
    }
    return slots_[handle.slot];
}

// ---- Bodies ----

void Physics::EnsureBody(Rigidbody* rb) {
    // Handles three states: in the world already, never made, or made and switched off. Only the
    // second takes the velocity stored on the Rigidbody.
    if (rb->body_ && rb->body_->IsEnabled() && rb->index_ >= 0) {
        return;
    }
    GameObject* o = rb->gameObject();
    Vec2 position = o->Position();
    float rotation = o->Rotation();
    if (!rb->body_) {
        b2BodyDef bd;
        bd.type = B2Type(rb->type_);
        bd.position = B2(position);
        bd.angle = rotation * kRadPerDeg;
        bd.linearVelocity = B2(rb->velocity_);
        bd.gravityScale = rb->gravityScale_;
        bd.fixedRotation = rb->freezeRotation_;
        bd.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rb->body_ = world_->CreateBody(&bd);
        RefreshMass(rb);
    } else if (!rb->body_->IsEnabled()) {
        // Placed while still disabled, so that enabling it enters its shapes at the new pose.
        rb->body_->SetTransform(B2(position), rotation * kRadPerDeg);
        rb->body_->SetEnabled(true);
        rb->body_->SetAwake(true);
    }
    rb->syncedPosition_ = position;
    rb->syncedRotation_ = rotation;
    rb->syncedScale_ = o->LossyScale();
    if (rb->index_ < 0) {
        rb->index_ = static_cast<int>(bodies_.size());
        bodies_.push_back(rb);
        o->AddPoseFollower(rb);
    }
    rb->layer_ = -1;  // its riders' layers are looked at in the next step
    // Comes after the index is given, as PoseDirty ignores a body without one.
    PoseDirty(rb);
}

void Physics::PlaceColliders(GameObject* o) {
    // Each collider of the object, and the triggers of its children, go to the body they belong
    // on now.
    const auto& components = o->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Collider* c = dynamic_cast<Collider*>(components[i].get());
        // Colliders without a fixture are left out of the world, and those already on the right
        // body keep their contacts.
        if (c && c->fixture_ && c->rider_ != RideTarget(c)) {
            DetachCollider(c);
            AttachCollider(c);
        }
    }
    for (int i = 0; i < o->ChildCount(); ++i) {
        PlaceColliders(o->Child(i));
    }
}

void Physics::EnableBody(Rigidbody* rb) {
    // The body comes first: RideTarget does not offer a carrier to children's triggers until it
    // has an index.
    EnsureBody(rb);
    PlaceColliders(rb->gameObject());
}

void Physics::DisableBody(Rigidbody* rb) {
    if (!rb->body_) {
        return;
    }
    // Colliders still enabled on an active object (only the body was switched off) carry on
    // with bodies of their own.
    std::vector<Collider*> riders = rb->riders_;
    // RideTarget must already see the Rigidbody as inactive at this point, or the colliders would
    // go straight back onto it.
    for (Collider* c : riders) {
        DetachCollider(c);
        if (c->IsActiveAndEnabled()) {
            AttachCollider(c);
        }
    }
    // The body is kept, not destroyed, so EnsureBody can switch it on again with the velocity it
    // had.
    rb->body_->SetEnabled(false);
    ForgetMoved(rb);
    LeaveBodies(rb);
    rb->moving_ = false;
}

void Physics::LeaveBodies(Rigidbody* rb) {
    Unwatch(rb);
    // Taken out so that SyncOut does not reach a body that has left or been released.
    std::erase(steered_, rb);
    if (rb->index_ >= 0) {
        size_t i = static_cast<size_t>(rb->index_);
        bodies_[i] = bodies_.back();
        bodies_[i]->index_ = rb->index_;
        bodies_.pop_back();
        rb->index_ = -1;
        rb->gameObject()->RemovePoseFollower(rb);
    }
}

void Physics::ReleaseBody(Rigidbody* rb) {
    if (!rb->body_) {
        return;
    }
    std::vector<Collider*> riders = rb->riders_;
    // Box2D destroys a body's fixtures along with it, so the riders let go first and are not left
    // with dangling pointers.
    for (Collider* c : riders) {
        DetachCollider(c);
    }
    ForgetMoved(rb);
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    LeaveBodies(rb);
}

void Physics::BodyTypeChanged(Rigidbody* rb) {
    if (!rb->body_) {
        return;
    }
    rb->body_->SetType(B2Type(rb->type_));
    RefreshMass(rb);
    if (rb->index_ >= 0) {
        Watch(rb);
        // A trigger may ride only a dynamic body, so a change of type can move triggers to bodies
        // of their own or back.
        PlaceColliders(rb->gameObject());
    }
}

void Physics::RefreshMass(Rigidbody* rb) {
    b2Body* body = rb->body_;
    if (!body || body->GetType() != b2_dynamicBody) {
        return;
    }
    // The shapes give the centre and the spread of the mass; the authored mass its amount.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia grows in proportion to mass: shapes weighing 4 with inertia 2 and an authored
        // mass of 10 give 5.
        data.I *= rb->mass_ / data.mass;
    }
    data.mass = rb->mass_;
    body->SetMassData(&data);
}

// ---- World settings and layers ----

Vec2 Physics::Gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics::SetGravity(Vec2 gravity) {
    // Box2D does not wake sleeping bodies for this; they feel the new gravity once something wakes
    // them.
    world_->SetGravity(B2(gravity));
}

int Physics::LayerByName(std::string_view name) {
    return layers_.ByName(name);
}

int Physics::LayerIndex(std::string_view name) const {
    return layers_.Find(name);
}

const std::string& Physics::LayerName(int index) const {
    return layers_.Name(index);
}

uint32_t Physics::LayerMask(const std::vector<std::string>& names) {
    // An empty list leaves 0, which matches no collider in the queries.
    uint32_t mask = 0;
    for (const std::string& name : names) {
        mask |= PhysicsLayers::Bit(layers_.ByName(name));
    }
    return mask;
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (layers_.SetCollide(a, b, collide)) {
        RefilterAll();
    }
}

void Physics::ApplyLayerTable(const LayerTable& table) {
    hasLayerTable_ = true;
    // Maps places in the table to layer numbers, which may differ if some layers had numbers
    // before.
    std::vector<int> index;
    for (const std::string& name : table.names) {
        index.push_back(layers_.ByName(name));
    }
    bool changed = false;
    for (size_t i = 0; i < index.size(); ++i) {
        // Half the table is enough, since meeting goes both ways; j reaches i so that a layer's
        // meeting with itself is covered. With meets[2] = 0b101, entry 2 meets entry 0 and itself
        // but not entry 1.
        for (size_t j = 0; j <= i; ++j) {
            const int a = index[i];
            const int b = index[j];
            const bool meet = (table.meets[i] >> j) & 1u;
            // A negative number means the name got no layer. Comparing first means that applying
            // the same table again refilters nothing.
            if (a >= 0 && b >= 0 && layers_.Collide(a, b) != meet) {
                layers_.SetCollide(a, b, meet);
                changed = true;
            }
        }
    }
    if (changed) {
        RefilterAll();
    }
}

void Physics::RefilterAll() {
    // Existing contacts are judged again at the next step, and new pairs may start.
    for (Rigidbody* rb : bodies_) {
        for (Collider* c : rb->riders_) {
            c->fixture_->Refilter();
        }
    }
    for (Collider* c : ownBodies_) {
        c->fixture_->Refilter();
    }
}

bool Physics::LayersCollide(int a, int b) const {
    return PhysicsLayers::Valid(a) && PhysicsLayers::Valid(b) && layers_.Collide(a, b);
}

// ---- Queries ----

int Physics::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask,
                           std::vector<Collider*>& out, bool includeTriggers) {
    // Earlier contents are dropped, as the query takes a collider already in the list for a repeat
    // and skips it.
    out.clear();
    CircleQuery query(centre, radius, layerMask, includeTriggers, false, &out);
    world_->QueryAABB(&query, query.Box());
    return static_cast<int>(out.size());
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    OverlapCircle(centre, radius, layerMask, out);
    return out;
}

bool Physics::AnyInCircle(Vec2 centre, float radius, uint32_t layerMask, bool includeTriggers) {
    // With no list to fill, the query ends at its first hit.
    CircleQuery query(centre, radius, layerMask, includeTriggers, true, nullptr);
    world_->QueryAABB(&query, query.Box());
    return query.Found();
}

bool Physics::Raycast(Vec2 from, Vec2 to, uint32_t layerMask, RaycastHit& hit,
                      bool includeTriggers) {
    // Box2D's ray cast needs a ray with some length and asserts on a zero one.
    if (from == to) {
        return false;
    }
    RayQuery query(layerMask, includeTriggers);
    world_->RayCast(&query, B2(from), B2(to));
    if (!query.hit.collider) {
        return false;
    }
    // On a miss the caller's hit is left untouched.
    hit = query.hit;
    // From (0, 0) to (10, 0), a fraction of 0.3 gives a distance of 3.
    hit.distance = query.fraction * Distance(from, to);
    return true;
}

int Physics::BodyCount() const {
    // Includes the bodies made for single colliders and those switched off, so it can exceed the
    // number of enabled Rigidbodies.
    return world_->GetBodyCount();
}

}  // namespace sb
