#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Math.h"

class b2Body;
class b2Fixture;
class b2World;

namespace sb {

class World;
class Rigidbody;
class ContactReports;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
};

// 2D physics on Box2D. One world unit is one metre, y up. The world steps at the engine's fixed
// step; before each step the bodies of objects that code moved are teleported, after it the
// moving bodies are copied back to their objects and the contacts that began or ended are
// reported (see ContactReports). Objects tell their bodies and shapes when code moves them
// (GameObject's setters), so a step looks only at the bodies that are awake or were moved: a
// world at rest costs little more than Box2D's own step.
//
// Layers: GameObject::layer is an index into a registry of up to 32 names with "Default" at 0.
// LayerByName registers a name on first use (content names layers, "layer": "Hurtbox");
// LayerIndex only looks one up and gives -1 for a name nobody registered. Every pair of layers
// collides until SetLayersCollide says otherwise; a change of an object's layer takes effect
// at the next step (contacts the new layer may not have end then).
class Physics {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Physics(World& world);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    void Step(float dt);
    // Drawing between steps: puts every body that moved in the last step at its position
    // `alpha` (0..1) of the way from the step's start to its end, so motion looks smooth at any
    // frame rate; PlaceForRules puts them back on the physics pose, which the game rules read.
    // A body that code moved since the step is drawn where code put it.
    void PlaceForDrawing(float alpha);
    void PlaceForRules();

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    int LayerByName(std::string_view name);
    int LayerIndex(std::string_view name) const;
    const std::string& LayerName(int index) const;
    // The mask of the named layers, registering new names.
    uint32_t LayerMask(const std::vector<std::string>& names);
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // Registers the table's names in its order and makes its layers meet as it says (layers it
    // does not name keep meeting everything). Content gives it at each scene load; a pair that
    // already meets as the table says is left alone, so giving it again costs nothing.
    void ApplyLayerTable(const LayerTable& table);
    bool HasLayerTable() const { return hasLayerTable_; }

    // Colliders on the layers of `layerMask` that overlap the circle, each once. The first form
    // fills the caller's list (cleared first) and allocates nothing once it has grown.
    int OverlapCircle(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                      bool includeTriggers = true);
    std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, uint32_t layerMask);
    bool AnyInCircle(Vec2 centre, float radius, uint32_t layerMask, bool includeTriggers = true);
    // The nearest solid collider (and triggers, if asked) on the segment's way, from `from`.
    bool Raycast(Vec2 from, Vec2 to, uint32_t layerMask, RaycastHit& hit,
                 bool includeTriggers = false);

    // The collider a handle names, or null once it is gone.
    Collider* Resolve(ColliderHandle handle) const;
    int BodyCount() const;
    b2World& Box2D() { return *world_; }
    // Bodies Box2D keeps awake that the steps do not look at: always 0 unless the engine lost
    // track of one (for checks).
    int UnwatchedAwakeBodies() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactReports;
    class Filter;
    struct Placement {
        Vec2 centre;  // of the shape, in its body's frame
        Vec2 scale;   // the object's world scale
    };

    // For the components.
    void AttachCollider(Collider* c);
    void DetachCollider(Collider* c);
    void ReleaseCollider(Collider* c);
    void ColliderShapeChanged(Collider* c);
    void ColliderFrictionChanged(Collider* c);
    void EnableBody(Rigidbody* rb);
    void DisableBody(Rigidbody* rb);
    void ReleaseBody(Rigidbody* rb);
    void BodyTypeChanged(Rigidbody* rb);
    void RefreshMass(Rigidbody* rb);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
    Rigidbody* RideTarget(const Collider* c) const;
    void EnsureBody(Rigidbody* rb);
    void PlaceColliders(GameObject* o);
    void LeaveBodies(Rigidbody* rb);
    void RebuildFixture(Collider* c);
    void ReshapeRiders(Rigidbody* rb);
    void CheckLayer(Collider* c);
    void RefilterAll();
    int CurrentLayer(const GameObject* o) const;
    void SyncIn(float dt);
    void SyncOut();
    void ForgetMoved(Rigidbody* rb);
    // Bodies a step looks at: awake ones, and those code moved, pushed or woke.
    void Watch(Rigidbody* rb);
    void Unwatch(Rigidbody* rb);
    void WatchBody(b2Body* body);
    void WatchTouching(b2Body* body);
    void WatchWokenNeighbours();
    void PoseDirty(Rigidbody* rb);
    void PoseDirty(Collider* c);
    void SyncBodyPose(Rigidbody* rb);
    void SyncOwnBody(Collider* c);
    void SyncChildRider(Collider* c);
    void Follow(Collider* c);
    void Unfollow(Collider* c);
    bool RidesChild(const Collider* c) const;
    Placement PlacementOn(const Collider* c, const Rigidbody* rb) const;

    PhysicsLayers layers_;
    std::vector<Rigidbody*> bodies_;      // active bodies
    std::vector<Rigidbody*> moved_;       // bodies that moved in the last step
    std::vector<Rigidbody*> placed_;      // bodies put between steps for drawing
    std::vector<Rigidbody*> watched_;     // bodies the next step looks at (nullptr: gone)
    std::vector<Rigidbody*> steered_;     // bodies moved by MovePosition in this step
    std::vector<Collider*> movedShapes_;  // own bodies and child riders whose object moved
    std::vector<Collider*> ownBodies_;    // colliders in the world on bodies of their own
    std::vector<Collider*> slots_;        // by handle slot
    std::vector<uint32_t> generations_;   // by handle slot
    std::vector<uint32_t> freeSlots_;
    bool hasLayerTable_ = false;
    std::unique_ptr<ContactReports> reports_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> world_;  // last: it goes first
};

}  // namespace sb
