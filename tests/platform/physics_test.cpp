/*
 * Steps a World frame by frame and checks how bodies move, which contacts are reported, what
 * layers and queries let through, how components read their fields and how tile grids become
 * outlines. Most tests follow one path: create an object, set up its components, wake it, run
 * frames, then read positions or the reports kept by an Ear. The Floor, Body and Shape helpers of
 * PhysicsTest each attach an Ear, whose list is read through Count or checked with Alternates. An
 * Ear can also run a callback on a begin, which is how tests destroy, toggle or create objects in
 * the middle of a report.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/content/ContentSource.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/ChainOutlines.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes down every contact report its object hears, and can act on a begin.
class Ear : public Component {
public:
    struct Heard {
        std::string what;
        std::string otherTag;
        const GameObject* other;  // compared, never followed: it may be gone
    };

    const char* TypeName() const override { return "Ear"; }
    // Keeps the number of reports that arrived before Start, which BeforeStartTest expects to be
    // zero.
    void Start() override { heardAtStart = Count(); }
    void OnTriggerEnter(const Contact& c) override { Note("trigger+", true, c); }
    void OnTriggerExit(const Contact& c) override { Note("trigger-", false, c); }
    void OnCollisionEnter(const Contact& c) override { Note("collision+", true, c); }
    void OnCollisionExit(const Contact& c) override { Note("collision-", false, c); }

    // An empty tag matches reports about any object. Each comparison adds 1 or 0, so
    // Count("trigger+", "zone") is the number of begins heard from objects tagged "zone".
    int Count(std::string_view what, std::string_view tag = {}) const {
        int n = 0;
        for (const Heard& h : heard) {
            n += h.what == what && (tag.empty() || h.otherTag == tag);
        }
        return n;
    }
    int Count() const { return static_cast<int>(heard.size()); }

    std::vector<Heard> heard;
    // Stays -1 until Start runs, so a test that expects 0 also fails when Start was never called.
    int heardAtStart = -1;
    std::function<void(const Contact&)> onBegin;

private:
    // The report is stored before onBegin runs, because the callback may destroy this very ear.
    // Nothing here may touch a member after that call. Only begins reach the callback; ends are
    // just recorded.
    void Note(const char* what, bool begin, const Contact& c) {
        // The tag is copied into a string of its own, so it can still be compared after the other
        // object has been freed.
        heard.push_back({what, std::string(c.otherTag), c.other});
        if (begin && onBegin) {
            onBegin(c);
        }
    }
};

// Moves its kinematic body along x at a steady speed through MovePosition.
class Conveyor : public Component {
public:
    const char* TypeName() const override { return "Conveyor"; }
    void FixedUpdate() override {
        Rigidbody* rb = gameObject()->GetComponent<Rigidbody>();
        // The target advances from this component's own x, not from the body's position, so a body
        // that lags behind does not slow the target. Since x starts at 0, the object has to start
        // there too. At speed 1 the target is at about 2 after two seconds.
        x += speed * World::kFixedStep;
        rb->MovePosition({x, gameObject()->Position().y});
    }
    float x = 0.0f;
    float speed = 1.0f;
};

class PhysicsTest : public ::testing::Test {
protected:
    Physics& physics() { return world.physics(); }

    void Run(float seconds) {
        // Rounds to the nearest frame instead of cutting off, since a float division such as 0.1 /
        // kFrame may land just under 6 and would otherwise lose a frame.
        int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            world.Frame(kFrame);
        }
    }

    // A solid slab whose top is at `top`, made of one chain loop.
    GameObject* Floor(float top = 0.0f, float friction = 0.4f) {
        GameObject* o = world.CreateObject("floor");
        o->tag = "Ground";
        auto* chain = o->AddComponent<ChainCollider>();
        // The points run counter-clockwise: along the bottom to the right, up, then back along the
        // top to the left. The top edge therefore runs from right to left, the direction in which
        // a chain faces up. The slab is 200 wide and 2 thick.
        chain->SetPoints({{-100, top - 2}, {100, top - 2}, {100, top}, {-100, top}}, true);
        chain->SetFriction(friction);
        o->AddComponent<Ear>();
        world.Wake(o);
        return o;
    }

    // An object with a body and a box, listening for contacts.
    GameObject* Body(std::string name, Vec2 at, std::string tag = "Untagged", Vec2 size = {1, 1},
                     bool trigger = false, GameObject* parent = nullptr) {
        // The object is returned without being woken, so a test can still change mass, constraints
        // or colliders first. The caller has to wake it, or wake the parent it was given.
        GameObject* o = world.CreateObject(std::move(name), parent);
        o->tag = std::move(tag);
        o->SetPosition(at);
        o->AddComponent<Rigidbody>();
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        o->AddComponent<Ear>();
        return o;
    }

    // A box without a body of its own (a zone, a wall, a hit box on a child).
    GameObject* Shape(std::string name, Vec2 at, std::string tag, Vec2 size, bool trigger,
                      GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(std::move(name), parent);
        o->tag = std::move(tag);
        // The position is in world coordinates even under a parent: a hurt box placed at x = 11
        // sits one metre to the left of its enemy at x = 12. As with Body, waking is left to the
        // caller.
        o->SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        o->AddComponent<Ear>();
        return o;
    }

    // Neither accessor checks for null, so the object must really carry the component. Shape, for
    // one, adds an Ear but no Rigidbody.
    static Ear& EarOf(GameObject* o) { return *o->GetComponent<Ear>(); }
    static Rigidbody& RbOf(GameObject* o) { return *o->GetComponent<Rigidbody>(); }

    World world;
};

// ---- Bodies ----

TEST_F(PhysicsTest, FallingBodyLandsOnAChainFloorAndRests) {
    GameObject* floor = Floor(0.0f);
    GameObject* box = Body("box", {0, 3}, "crate");
    world.Wake(box);
    Run(3.0f);

    // The box is 1 high and the floor's top is at 0, so its centre rests at 0.5. The single begin
    // without an end below shows that a resting contact is not dropped and reported anew.
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->Position().x, 0.0f, 0.001f);
    EXPECT_LT(RbOf(box).Velocity().Length(), 0.01f);
    EXPECT_EQ(EarOf(box).Count("collision+", "Ground"), 1);
    EXPECT_EQ(EarOf(box).Count("collision-"), 0);
    EXPECT_EQ(EarOf(floor).Count("collision+", "crate"), 1);
}

// Picks the ground for SeamTest. With tiles, thirty tiles are merged into a loop of 4 points;
// without, the outline keeps 31 points along its top plus 2 at the bottom, so the box crosses a
// joint at each metre.
struct SeamCase {
    const char* name;
    bool tiles;
};

class SeamTest : public PhysicsTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SeamTest, ABoxSlidesAcrossSeamsWithoutSnagging) {
    physics().SetGravity({0, -20});
    GameObject* ground = world.CreateObject("ground");
    auto* chain = ground->AddComponent<ChainCollider>();
    if (GetParam().tiles) {
        // Thirty tiles in a row, one metre each, top at y = 0.
        std::vector<std::vector<Vec2>> loops =
            BuildChainOutlines(std::vector<uint8_t>(30, kTileSolid), 30, 1, 1.0f, {-5, 0});
        ASSERT_EQ(loops.size(), 1u);
        EXPECT_EQ(loops[0].size(), 4u);  // no points left at the seams
        chain->SetPoints(loops[0], true);
    } else {
        // A hand-made outline with a point at every metre of its top.
        std::vector<Vec2> points{{-5, -1}, {25, -1}};
        // Runs from right to left to keep the loop counter-clockwise after the two bottom points,
        // and includes both ends, x = 25 and x = -5.
        for (int x = 25; x >= -5; --x) {
            points.push_back({static_cast<float>(x), 0});
        }
        chain->SetPoints(points, true);
    }
    // With no friction on the ground or on the box, nothing but a snag at a seam can change the
    // sliding speed, which is why the loop below can demand 6 m/s in each frame.
    chain->SetFriction(0.0f);
    world.Wake(ground);

    GameObject* box = Body("box", {-4, 0.51f});
    box->GetComponent<BoxCollider>()->SetFriction(0.0f);
    world.Wake(box);
    Run(0.5f);  // settle
    RbOf(box).SetVelocity({6, 0});
    float lowest = box->Position().y;
    float highest = lowest;
    // At 6 m/s a frame covers 0.1 m, so the 26 m from -4 to 22 take about 260 frames. The limit of
    // 300 only keeps a box that never arrives from looping forever.
    for (int i = 0; i < 300 && box->Position().x < 22.0f; ++i) {
        world.Frame(kFrame);
        ASSERT_NEAR(RbOf(box).Velocity().x, 6.0f, 0.01f) << "at x = " << box->Position().x;
        lowest = std::min(lowest, box->Position().y);
        highest = std::max(highest, box->Position().y);
    }
    EXPECT_GT(box->Position().x, 20.0f);
    EXPECT_LT(highest - lowest, 0.005f);
}

// The case name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Floors, SeamTest,
                         ::testing::Values(SeamCase{"TileOutline", true},
                                           SeamCase{"ChainWithInnerPoints", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForceActsForOneStepAndImpulseAtOnce) {
    physics().SetGravity({0, 0});
    GameObject* o = Body("o", {0, 0});
    RbOf(o).SetMass(2.0f);
    world.Wake(o);
    RbOf(o).AddForce({10, 0});
    // A frame of exactly one fixed step makes one physics step, so the speed gained is force *
    // step / mass. The second frame must add nothing, because the force is used up by the first
    // step.
    world.Frame(World::kFixedStep);
    EXPECT_NEAR(RbOf(o).Velocity().x, 10.0f * World::kFixedStep / 2.0f, 1e-5f);
    world.Frame(World::kFixedStep);
    EXPECT_NEAR(RbOf(o).Velocity().x, 10.0f * World::kFixedStep / 2.0f, 1e-5f);

    // An impulse changes the velocity without waiting for a frame: 1 divided by the mass of 2
    // gives 0.5.
    RbOf(o).AddImpulse({0, 1});
    EXPECT_NEAR(RbOf(o).Velocity().y, 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, ConstraintsHoldTheirAxisWhileCodeStillPlacesTheBody) {
    GameObject* hovering = Body("hovering", {0, 5});
    RbOf(hovering).SetFreezeY(true);
    GameObject* rail = Body("rail", {10, 5});
    RbOf(rail).SetFreezeX(true);
    world.Wake(hovering);
    world.Wake(rail);
    // This pushes along the frozen axis and must have no effect: x is still 10 after a second,
    // while the free y axis goes on falling.
    RbOf(rail).SetVelocity({4, 0});
    Run(1.0f);
    EXPECT_FLOAT_EQ(hovering->Position().y, 5.0f);
    EXPECT_EQ(RbOf(hovering).Velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(rail->Position().x, 10.0f);
    EXPECT_LT(rail->Position().y, 2.0f);  // it still falls

    // A blink: the object is placed along x each frame at its held height.
    for (int i = 1; i <= 10; ++i) {
        hovering->SetPosition({0.2f * static_cast<float>(i), 5.0f});
        world.Frame(kFrame);
    }
    EXPECT_NEAR(hovering->Position().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hovering->Position().y, 5.0f);

    // A held body stays put when another runs into it.
    GameObject* post = Body("post", {20, 5});
    RbOf(post).SetFreezeX(true);
    RbOf(post).SetFreezeY(true);
    GameObject* pusher = Body("pusher", {17, 5});
    RbOf(pusher).SetGravityScale(0.0f);
    world.Wake(post);
    world.Wake(pusher);
    // Unhindered, the pusher would reach x = 23 in this second. Both boxes are 1 wide, so it has
    // to stop with its centre near 19, one metre short of the post.
    RbOf(pusher).SetVelocity({6, 0});
    Run(1.0f);
    EXPECT_EQ(post->Position(), Vec2(20, 5));
    EXPECT_EQ(EarOf(post).Count("collision+"), 1);
    EXPECT_LT(pusher->Position().x, 19.1f);
}

TEST_F(PhysicsTest, PlacingAnObjectTeleportsItsBodyAndKinematicIgnoresGravity) {
    Floor(0.0f);
    GameObject* box = Body("box", {0, 0.5f});
    world.Wake(box);
    Run(1.5f);  // long enough for the body to fall asleep
    box->SetPosition({7, 3});
    Run(1.0f);
    EXPECT_NEAR(box->Position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);  // it woke up and fell

    box->SetPosition({7, 10});
    // A kinematic body still follows its velocity but ignores gravity: one second at 1 m/s takes x
    // from 7 to 8 while y stays at 10. Once it is dynamic again it falls.
    RbOf(box).SetKinematic(true);
    RbOf(box).SetVelocity({1, 0});
    Run(1.0f);
    EXPECT_FLOAT_EQ(box->Position().y, 10.0f);
    EXPECT_NEAR(box->Position().x, 8.0f, 0.03f);
    RbOf(box).SetKinematic(false);
    Run(0.5f);
    EXPECT_LT(box->Position().y, 9.0f);
}

// Chooses how the platform is driven: by a velocity set once, or by a Conveyor that calls
// MovePosition in each fixed step. The rider must be carried alike in both cases.
struct CarryCase {
    const char* name;
    bool movePosition;
};

class CarryTest : public PhysicsTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryTest, AKinematicPlatformCarriesWhatStandsOnIt) {
    GameObject* platform = world.CreateObject("platform");
    auto* rb = platform->AddComponent<Rigidbody>();
    rb->SetType(BodyType::Kinematic);
    platform->AddComponent<BoxCollider>()->SetSize({6, 0.5f});
    if (GetParam().movePosition) {
        platform->AddComponent<Conveyor>();
    }
    world.Wake(platform);
    if (!GetParam().movePosition) {
        rb->SetVelocity({1, 0});
    }
    // The platform's top is at 0.25 and the rider is 1 high, so it rests at 0.75. Starting at 0.76
    // drops it by a centimetre and gives one clear landing.
    GameObject* rider = Body("rider", {0, 0.76f});
    world.Wake(rider);

    Run(2.0f);
    float carried = platform->Position().x;
    EXPECT_NEAR(carried, 2.0f, 0.05f);
    // Friction takes it up to the platform's speed.
    EXPECT_GT(rider->Position().x, 1.5f);
    EXPECT_NEAR(RbOf(rider).Velocity().x, 1.0f, 0.05f);
    EXPECT_NEAR(rider->Position().y, 0.75f, 0.03f);  // on top, not through
    EXPECT_EQ(EarOf(rider).Count("collision+"), 1);
    EXPECT_EQ(EarOf(rider).Count("collision-"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, CarryTest,
                         ::testing::Values(CarryCase{"ByVelocity", false},
                                           CarryCase{"ByMovePosition", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Contact reports ----

class ContactTest : public PhysicsTest {
protected:
    // With gravity off, bodies move only as a test tells them to. This covers the fixture's own
    // world alone: a test that builds another World has to switch gravity off there itself.
    void SetUp() override { physics().SetGravity({0, 0}); }
};

TEST_F(ContactTest, BeginAndEndReachBothSidesOnceWithTheOtherTag) {
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        // A new world for each kind, so the counts start from zero and no contact from the first
        // pass is left over.
        World fresh;
        fresh.physics().SetGravity({0, 0});
        GameObject* thing = fresh.CreateObject("thing");
        thing->tag = trigger ? "zone" : "wall";
        thing->SetPosition({3, 0});
        thing->AddComponent<BoxCollider>()->SetTrigger(trigger);
        Ear& thingEar = *thing->AddComponent<Ear>();
        fresh.Wake(thing);
        GameObject* hero = fresh.CreateObject("hero");
        hero->tag = "Player";
        hero->AddComponent<Rigidbody>();
        hero->AddComponent<BoxCollider>();
        Ear& heroEar = *hero->AddComponent<Ear>();
        fresh.Wake(hero);
        auto run = [&fresh](float seconds) {
            for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
                fresh.Frame(kFrame);
            }
        };

        // In 1.5 s the hero would cover 4.5 m. It enters the zone at x = 3 and leaves it during
        // the second run, whereas the wall stops it at about x = 2 and it has to be sent back.
        hero->GetComponent<Rigidbody>()->SetVelocity({3, 0});
        run(1.5f);
        if (!trigger) {
            // It stopped at the wall; back away.
            EXPECT_LT(hero->Position().x, 2.1f);
            hero->GetComponent<Rigidbody>()->SetVelocity({-3, 0});
        }
        run(1.5f);

        std::string kind = trigger ? "trigger" : "collision";
        EXPECT_EQ(heroEar.Count(kind + "+", thing->tag), 1);
        EXPECT_EQ(heroEar.Count(kind + "-", thing->tag), 1);
        // The totals catch reports of the wrong kind or about another object, which the counts by
        // kind and tag above would miss.
        EXPECT_EQ(heroEar.Count(), 2);
        EXPECT_EQ(thingEar.Count(kind + "+", "Player"), 1);
        EXPECT_EQ(thingEar.Count(kind + "-", "Player"), 1);
        EXPECT_EQ(thingEar.Count(), 2);
        ASSERT_EQ(thingEar.heard.size(), 2u);
        EXPECT_EQ(thingEar.heard[0].other, hero);
        EXPECT_EQ(heroEar.heard[0].other, thing);
    }
}

// One way for a side of an overlap to vanish and come back. Deactivation, of the object or of its
// parent, silences the goer's own ear, so only the stayer hears the end. Switching off the
// collider leaves the object active, so both sides hear it.
struct GoingAway {
    const char* name;
    bool zoneGoes;  // else the hero goes
    enum Way { Deactivate, DeactivateParent, DisableCollider } way;
    bool goerHearsTheEnd;
};

class GoingAwayTest : public ContactTest, public ::testing::WithParamInterface<GoingAway> {};

TEST_P(GoingAwayTest, TheOtherSideHearsTheEndOnceAndABeginOnReturn) {
    const GoingAway& p = GetParam();
    GameObject* holder = world.CreateObject("holder");
    // Only the side that goes is placed under the holder, so switching off the parent removes that
    // side and leaves the other alone.
    GameObject* zone = Shape("zone", {0, 0}, "zone", {3, 3}, true, p.zoneGoes ? holder : nullptr);
    GameObject* hero = Body("hero", {0, 0}, "Player", {1, 1}, false, p.zoneGoes ? nullptr : holder);
    world.Wake(holder);
    // Waking the holder covers its child. The other side has no parent and needs a Wake of its
    // own.
    world.Wake(p.zoneGoes ? hero : zone);
    Run(0.1f);
    ASSERT_EQ(EarOf(zone).Count("trigger+", "Player"), 1);
    ASSERT_EQ(EarOf(hero).Count("trigger+", "zone"), 1);

    GameObject* goer = p.zoneGoes ? zone : hero;
    GameObject* stayer = p.zoneGoes ? hero : zone;
    auto goAway = [&](bool away) {
        switch (p.way) {
            case GoingAway::Deactivate:
                goer->SetActive(!away);
                break;
            case GoingAway::DeactivateParent:
                holder->SetActive(!away);
                break;
            case GoingAway::DisableCollider:
                goer->GetComponent<BoxCollider>()->SetEnabled(!away);
                break;
        }
    };
    goAway(true);
    Run(0.2f);
    EXPECT_EQ(EarOf(stayer).Count("trigger-", goer->tag), 1);
    EXPECT_EQ(EarOf(goer).Count("trigger-"), p.goerHearsTheEnd ? 1 : 0);

    // The shapes never moved, so coming back must give a new begin. The stayer's list is then
    // begin, end, begin: three reports in all.
    goAway(false);
    Run(0.2f);
    EXPECT_EQ(EarOf(stayer).Count("trigger+", goer->tag), 2);
    EXPECT_EQ(EarOf(goer).Count("trigger+", stayer->tag), 2);
    EXPECT_EQ(EarOf(stayer).Count(), 3);
    Run(0.2f);
    EXPECT_EQ(EarOf(stayer).Count(), 3);  // nothing more while they overlap
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GoingAwayTest,
    ::testing::Values(GoingAway{"ZoneDeactivated", true, GoingAway::Deactivate, false},
                      GoingAway{"HeroDeactivated", false, GoingAway::Deactivate, false},
                      GoingAway{"ZoneParentDeactivated", true, GoingAway::DeactivateParent, false},
                      GoingAway{"HeroParentDeactivated", false, GoingAway::DeactivateParent, false},
                      GoingAway{"ZoneColliderDisabled", true, GoingAway::DisableCollider, true},
                      GoingAway{"HeroColliderDisabled", false, GoingAway::DisableCollider, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, DestroyingAnObjectDuringAContactEndsItOnceForTheOtherSide) {
    enum Who { Zone, Hero, BothFromInsideTheReport };
    for (Who who : {Zone, Hero, BothFromInsideTheReport}) {
        SCOPED_TRACE(who);
        World fresh;
        fresh.physics().SetGravity({0, 0});
        GameObject* zone = fresh.CreateObject("zone");
        zone->tag = "zone";
        zone->AddComponent<BoxCollider>()->SetTrigger(true);
        Ear* zoneEar = zone->AddComponent<Ear>();
        fresh.Wake(zone);
        GameObject* hero = fresh.CreateObject("hero");
        hero->tag = "Player";
        hero->AddComponent<Rigidbody>();
        // The hero, the zone and the watcher all sit at the origin, so each pair overlaps from the
        // first step without anything moving.
        hero->AddComponent<CircleCollider>();
        Ear* heroEar = hero->AddComponent<Ear>();
        fresh.Wake(hero);
        // A watcher overlapping both, so someone is left to hear the ends.
        GameObject* watcher = fresh.CreateObject("watcher");
        watcher->tag = "watcher";
        watcher->AddComponent<CircleCollider>()->SetTrigger(true);
        Ear* watcherEar = watcher->AddComponent<Ear>();
        fresh.Wake(watcher);

        if (who == BothFromInsideTheReport) {
            // Destroys the hero and then the zone whose ear is being called, while the report is
            // still going on. The world is captured by reference and the zone by pointer, as both
            // are needed inside the call.
            zoneEar->onBegin = [&fresh, zone](const Contact& c) {
                if (c.otherTag == "Player") {
                    fresh.Destroy(c.other);
                    fresh.Destroy(zone);
                }
            };
        }
        // Six frames establish the contacts before anything is destroyed from outside. In the
        // third case the callback has already done its work during these frames.
        for (int i = 0; i < 6; ++i) {
            fresh.Frame(kFrame);
        }
        if (who == Zone) {
            fresh.Destroy(zone);
        } else if (who == Hero) {
            fresh.Destroy(hero);
        }
        for (int i = 0; i < 12; ++i) {
            fresh.Frame(kFrame);
        }

        // The zone is gone in two cases, Zone and BothFromInsideTheReport. Even when it dies
        // within its own report, the watcher must have heard exactly one begin and one end from
        // it.
        if (who != Hero) {
            EXPECT_EQ(fresh.Find("zone"), nullptr);
            EXPECT_EQ(watcherEar->Count("trigger+", "zone"), 1);
            EXPECT_EQ(watcherEar->Count("trigger-", "zone"), 1);
        }
        if (who != Zone) {
            EXPECT_EQ(fresh.Find("hero"), nullptr);
            EXPECT_EQ(watcherEar->Count("trigger+", "Player"), 1);
            EXPECT_EQ(watcherEar->Count("trigger-", "Player"), 1);
            // The end of a contact with an object that is gone names no object, only its tag.
            for (const Ear::Heard& h : watcherEar->heard) {
                if (h.what == "trigger-" && h.otherTag == "Player") {
                    EXPECT_EQ(h.other, nullptr);
                }
            }
        }
        // These ears may only be read when their own object survived. With both destroyed, zoneEar
        // and heroEar point to freed components, so the watcher is the only witness.
        if (who == Zone) {
            EXPECT_EQ(heroEar->Count("trigger-", "zone"), 1);
        }
        if (who == Hero) {
            EXPECT_EQ(zoneEar->Count("trigger-", "Player"), 1);
        }
    }
}

// Each side's reports about one other object alternate begin, end, begin... starting with a begin.
bool Alternates(const Ear& ear, std::string_view tag) {
    bool in = false;
    for (const Ear::Heard& h : ear.heard) {
        if (h.otherTag != tag) {
            continue;
        }
        bool begin = h.what.back() == '+';
        // Fails when a report repeats the current state. A first "trigger-" gives begin == in ==
        // false, an end without a begin; two "trigger+" in a row give true twice.
        if (begin == in) {
            return false;
        }
        in = begin;
    }
    // Also true for an ear that heard nothing with this tag, or whose last report is a begin, so
    // callers add checks on the counts or on the last report.
    return true;
}

TEST_F(ContactTest, AReportThatEndsItsOwnContactLeavesNoUnmatchedEnd) {
    // Whichever side hears the begin first, the zone switches the hero off and on again in its
    // call: the hero's old shape is gone before it may have heard of the contact.
    for (bool heroFirst : {false, true}) {
        SCOPED_TRACE(heroFirst ? "hero made first" : "zone made first");
        World fresh;
        fresh.physics().SetGravity({0, 0});
        GameObject* zone = fresh.CreateObject("zone");
        GameObject* hero = fresh.CreateObject("hero");
        if (heroFirst) {
            // Swapping the pointers makes the object created first the hero; the names are then
            // put right. Only the order of creation differs between the passes, as components are
            // added and objects woken in the same order.
            std::swap(zone, hero);
            zone->name = "zone";
            hero->name = "hero";
        }
        zone->tag = "zone";
        zone->AddComponent<BoxCollider>()->SetTrigger(true);
        Ear* zoneEar = zone->AddComponent<Ear>();
        hero->tag = "Player";
        hero->AddComponent<Rigidbody>();
        hero->AddComponent<BoxCollider>();
        Ear* heroEar = hero->AddComponent<Ear>();
        bool toggled = false;
        zoneEar->onBegin = [&](const Contact& c) {
            // The hero comes back still overlapping, which brings a second begin. Without this
            // flag each begin would toggle it again and the contact would never settle.
            if (!toggled) {
                toggled = true;
                c.other->SetActive(false);
                c.other->SetActive(true);
            }
        };
        fresh.Wake(zone);
        fresh.Wake(hero);
        for (int i = 0; i < 12; ++i) {
            fresh.Frame(kFrame);
        }
        EXPECT_TRUE(toggled);
        EXPECT_TRUE(Alternates(*heroEar, "zone"));
        EXPECT_TRUE(Alternates(*zoneEar, "Player"));
        // The new shape overlaps, so both end up inside.
        EXPECT_EQ(heroEar->heard.back().what, "trigger+");
        EXPECT_EQ(zoneEar->heard.back().what, "trigger+");
        // One begin for the hero's old shape and one for the shape it has after the toggle.
        EXPECT_EQ(zoneEar->Count("trigger+"), 2);
    }
}

TEST_F(ContactTest, ASleepingBodyMeetsAShapeThatAppearsOnIt) {
    GameObject* zone = Shape("zone", {2, 0}, "zone", {1, 1}, true);
    GameObject* hero = Body("hero", {0, 0}, "Player");
    // The offset puts this second box on the zone at x = 2, while the hero's solid box ends at 0.5
    // and stays clear of it. It is disabled before waking, so no contact can begin until the test
    // enables it.
    auto* reach = hero->AddComponent<BoxCollider>();
    reach->SetTrigger(true);
    reach->SetOffset({2, 0});
    reach->SetEnabled(false);
    world.Wake(zone);
    world.Wake(hero);
    Run(2.0f);  // both bodies sleep by now
    ASSERT_EQ(EarOf(zone).Count(), 0);
    // Nothing moves here, so the contact has to come from the new shape alone, although both
    // bodies are asleep.
    reach->SetEnabled(true);
    Run(0.1f);
    EXPECT_EQ(EarOf(zone).Count("trigger+", "Player"), 1);
    EXPECT_EQ(EarOf(hero).Count("trigger+", "zone"), 1);
}

// One scene, "Next", holding a trigger box at the origin.
class NextScene : public ContentSource {
public:
    int SceneCount() const override { return 1; }
    std::string SceneName(int) const override { return "Next"; }
    int SceneIndex(std::string_view name) const override { return name == "Next" ? 0 : -1; }
    // The index is ignored because there is only one scene. The box sits at the origin, where the
    // watcher kept by the test overlaps it once the scene has loaded.
    bool BuildScene(World& world, int) override {
        GameObject* o = world.CreateObject("fresh");
        o->tag = "fresh";
        o->AddComponent<BoxCollider>()->SetTrigger(true);
        return true;
    }
    GameObject* BuildTemplate(World&, std::string_view, GameObject*) override { return nullptr; }
};

TEST_F(ContactTest, ASceneLoadedFromInsideAReportFreesEverythingSafely) {
    NextScene content;
    world.SetContent(&content);
    GameObject* zone = Shape("zone", {0, 0}, "zone", {2, 2}, true);
    GameObject* hero = Body("hero", {0, 0}, "Player");
    GameObject* watcher = Shape("watcher", {0, 0}, "watcher", {1, 1}, true);
    // The watcher is the only one of the three to outlive the load, so only its ear can be read
    // afterwards. The zone and hero pointers are stale by then, which is why the test looks for
    // them by name.
    world.KeepOnLoad(watcher);
    EarOf(zone).onBegin = [this](const Contact& c) {
        if (c.otherTag == "Player") {
            world.LoadSceneNow("Next");  // frees the zone, its ear and the hero right here
        }
    };
    world.Wake(zone);
    world.Wake(hero);
    world.Wake(watcher);
    Run(0.2f);

    EXPECT_EQ(world.SceneName(), "Next");
    EXPECT_EQ(world.Find("zone"), nullptr);
    EXPECT_EQ(world.Find("hero"), nullptr);
    const Ear& ear = EarOf(watcher);
    // Whether the watcher had met the zone or the hero before the load is left open. Zero reports
    // pass as well; what counts is that each begin it heard was followed by an end.
    for (const char* gone : {"zone", "Player"}) {
        SCOPED_TRACE(gone);
        EXPECT_TRUE(Alternates(ear, gone));
        EXPECT_EQ(ear.Count("trigger+", gone), ear.Count("trigger-", gone));
    }
    EXPECT_EQ(ear.Count("trigger+", "fresh"), 1);
}

// At 30 frames a second physics steps run before the first frame of an object made since the
// last one (two of them here): what it meets then waits for its Start. The zone, started long
// before, hears at once and may act on the newcomer before that Start.
struct BeforeStart {
    const char* name;
    Vec2 heroVelocity;  // fast enough to leave the zone in one step, or still
    std::function<void(GameObject* hero)> zoneOnBegin;
    std::vector<std::string> heroHears;  // after its Start, in order
};

class BeforeStartTest : public ContactTest, public ::testing::WithParamInterface<BeforeStart> {};

TEST_P(BeforeStartTest, ReportsWaitForTheFirstFrame) {
    constexpr float kSlowFrame = 1.0f / 30.0f;
    GameObject* zone = Shape("zone", {0, 0}, "zone", {3, 3}, true);
    world.Wake(zone);
    // This frame lets the zone start before the hero exists, so the zone hears the contact at once
    // while the hero's reports have to wait.
    world.Frame(kSlowFrame);
    GameObject* hero = Body("hero", {-1, 0}, "Player");
    bool acted = false;
    EarOf(zone).onBegin = [&](const Contact&) {
        // Acts on the first begin only: reactivating the hero causes another begin, which would
        // toggle it again. Cases without a callback leave the zone passive.
        if (!acted && GetParam().zoneOnBegin) {
            acted = true;
            GetParam().zoneOnBegin(hero);
        }
    };
    world.Wake(hero);
    // The zone's left edge is at -1.5 and the hero's right edge starts at -0.5. To get clear it
    // has to move 1 m, which takes 0.01 s at 100 m/s, so both the begin and the end fall before
    // its Start.
    RbOf(hero).SetVelocity(GetParam().heroVelocity);
    world.Frame(kSlowFrame);
    // At least one, not exactly one, because the zone meets a reactivated hero twice while the
    // hero itself hears only the second meeting.
    EXPECT_GE(EarOf(zone).Count("trigger+", "Player"), 1) << "a started side hears at once";
    EXPECT_EQ(EarOf(hero).heardAtStart, 0) << "nothing reaches the hero before its Start";
    std::vector<std::string> heard;
    for (const Ear::Heard& h : EarOf(hero).heard) {
        heard.push_back(h.what + " " + h.otherTag);
    }
    EXPECT_EQ(heard, GetParam().heroHears);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BeforeStartTest,
    ::testing::Values(BeforeStart{"Enter", {0, 0}, nullptr, {"trigger+ zone"}},
                      BeforeStart{
                          "EnterAndExit", {-100, 0}, nullptr, {"trigger+ zone", "trigger- zone"}},
                      // Switched off and on before its Start: the first meeting, and its end,
                      // are forgotten; the next one is heard.
                      BeforeStart{"Reactivated",
                                  {0, 0},
                                  [](GameObject* hero) {
                                      hero->SetActive(false);
                                      hero->SetActive(true);
                                  },
                                  {"trigger+ zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, ATriggerOnAKinematicBodyStillMeetsStaticGround) {
    GameObject* wall = Shape("wall", {4, 0}, "Ground", {1, 4}, false);
    GameObject* shot = Body("shot", {0, 0}, "projectile", {0.5f, 0.5f}, true);
    RbOf(shot).SetKinematic(true);
    world.Wake(wall);
    world.Wake(shot);
    // The shot's front is at 0.25 and the wall's face at 3.5, so at 4 m/s they meet after about
    // 0.8 s. At the end of the second the shot is centred in the wall at x = 4, where the next
    // part needs it.
    RbOf(shot).SetVelocity({4, 0});
    Run(1.0f);
    EXPECT_EQ(EarOf(shot).Count("trigger+", "Ground"), 1);
    EXPECT_EQ(EarOf(wall).Count("trigger+", "projectile"), 1);
    auto* box = shot->GetComponent<BoxCollider>();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);  // a sensor body of its own

    // Made dynamic in the wall, it still senses the wall; the change of kind may end and begin
    // the contact again, but never leaves it unbalanced.
    RbOf(shot).SetVelocity({0, 0});
    RbOf(shot).SetGravityScale(0.0f);
    RbOf(shot).SetKinematic(false);
    Run(0.2f);
    EXPECT_TRUE(Alternates(EarOf(wall), "projectile"));
    // Alternation alone would also accept a list that ends with an end, so this checks that the
    // shot still counts as inside the wall.
    EXPECT_EQ(EarOf(wall).heard.back().what, "trigger+");
    EXPECT_EQ(box->AttachedRigidbody(), &RbOf(shot));
}

TEST_F(ContactTest, AnObjectMadeDuringAReportTakesPartFromTheNextStep) {
    GameObject* zone = Shape("zone", {0, 0}, "zone", {2, 2}, true);
    GameObject* hero = Body("hero", {0, 0}, "Player");
    GameObject* made = nullptr;
    EarOf(zone).onBegin = [&](const Contact& c) {
        // The new spark overlaps the zone too and brings this callback another begin. Without this
        // check each spark would create the next one.
        if (made) {
            return;
        }
        made = world.CreateObject("spark");
        made->tag = "spark";
        made->SetPosition(c.other->Position());
        made->AddComponent<CircleCollider>()->SetTrigger(true);
        made->AddComponent<Ear>();
        world.Wake(made);
    };
    world.Wake(zone);
    world.Wake(hero);
    Run(0.1f);
    ASSERT_NE(made, nullptr);
    Run(0.1f);
    EXPECT_EQ(EarOf(made).Count("trigger+", "Player"), 1);
    EXPECT_EQ(EarOf(made).Count("trigger+", "zone"), 1);
    EXPECT_EQ(EarOf(hero).Count("trigger+", "spark"), 1);
}

TEST_F(ContactTest, AHitBoxOnAMovingHeroMeetsAZoneAndAnEnemyHurtBox) {
    GameObject* hero = Body("hero", {0, 0}, "Player");
    GameObject* hitBox = Shape("hitbox", {1, 0}, "hitbox", {1, 1}, true, hero);
    GameObject* zone = Shape("zone", {5, 0}, "frost_zone", {1, 1}, true);
    GameObject* enemy = Body("enemy", {12, 0}, "enemy");
    GameObject* hurtBox = Shape("hurtbox", {11, 0}, "enemy_hurtbox", {1, 1}, true, enemy);
    world.Wake(hero);
    world.Wake(zone);
    world.Wake(enemy);
    // In 3.5 s the hero moves 10.5 m. The hit box's front, at 1.5, reaches the zone at 4.5 after 1
    // s, and its back clears 5.5 after about 1.7 s. It touches the hurt box, whose near edge is at
    // 10.5, after 3 s and still overlaps it at the end, so only a begin is expected there.
    RbOf(hero).SetVelocity({3, 0});
    Run(3.5f);

    Ear& hit = EarOf(hitBox);
    EXPECT_EQ(hit.Count("trigger+", "frost_zone"), 1);
    EXPECT_EQ(hit.Count("trigger-", "frost_zone"), 1);
    EXPECT_EQ(EarOf(zone).Count("trigger+", "hitbox"), 1);
    EXPECT_EQ(hit.Count("trigger+", "enemy_hurtbox"), 1);
    EXPECT_EQ(EarOf(hurtBox).Count("trigger+", "hitbox"), 1);
    // Parts of one body never meet each other.
    EXPECT_EQ(hit.Count("trigger+", "Player"), 0);
    EXPECT_EQ(EarOf(hurtBox).Count("trigger+", "enemy"), 0);
    // The zone's sensor body stays where its object is.
    EXPECT_EQ(zone->Position(), Vec2(5, 0));
    EXPECT_TRUE(physics().AnyInCircle({5, 0}, 0.1f, kAllLayers));
}

TEST_F(ContactTest, TheLayerMatrixDecidesWhatMeetsAndALayerChangeEndsAContact) {
    // LayerByName registers a name it does not know yet, while LayerIndex only looks it up and
    // gives -1 for an unknown one. Layer 0 is "Default" from the start.
    int hurtbox = physics().LayerByName("Hurtbox");
    int ground = physics().LayerByName("Ground");
    EXPECT_EQ(physics().LayerIndex("Hurtbox"), hurtbox);
    EXPECT_EQ(physics().LayerIndex("Nowhere"), -1);
    EXPECT_EQ(physics().LayerIndex("Default"), 0);
    physics().SetLayersCollide(ground, 0, false);  // ground layer ignores Default zones

    GameObject* zone = Shape("zone", {0, 0}, "damage", {3, 3}, true);
    GameObject* hero = Body("hero", {0, 0}, "Player");
    GameObject* hurt = Shape("hurt", {0, 0}, "player_hurtbox", {1, 1}, true, hero);
    hurt->SetLayer(hurtbox);
    world.Wake(zone);
    world.Wake(hero);
    Run(0.1f);
    EXPECT_EQ(EarOf(zone).Count("trigger+", "player_hurtbox"), 1);

    // Nothing moves: the new layer may not meet the zone's layer 0, and that alone must end the
    // contact for both sides. Going back to the old layer begins it again, the second begin in the
    // zone's count.
    hurt->SetLayer(ground);  // as after a death
    Run(0.1f);
    EXPECT_EQ(EarOf(zone).Count("trigger-", "player_hurtbox"), 1);
    EXPECT_EQ(EarOf(hurt).Count("trigger-", "damage"), 1);
    hurt->SetLayer(hurtbox);  // as after a revive
    Run(0.1f);
    EXPECT_EQ(EarOf(zone).Count("trigger+", "player_hurtbox"), 2);

    // A body on a layer that may not meet the floor's falls through it.
    World fresh;
    // Layers belong to a world's physics, so the indices found above do not apply here and the
    // names are registered again. Gravity is also on in this world, as SetUp only changed the
    // fixture's.
    int ghost = fresh.physics().LayerByName("Ghost");
    int solid = fresh.physics().LayerByName("Ground");
    fresh.physics().SetLayersCollide(ghost, solid, false);
    EXPECT_FALSE(fresh.physics().LayersCollide(solid, ghost));
    GameObject* floor = fresh.CreateObject("floor");
    floor->SetLayer(solid);
    floor->AddComponent<BoxCollider>()->SetSize({20, 1});
    fresh.Wake(floor);
    std::vector<GameObject*> falling;
    for (int layer : {0, ghost}) {
        GameObject* o = fresh.CreateObject("faller");
        o->SetLayer(layer);
        // The two fallers start 4 m apart, so they cannot touch each other and the floor alone
        // decides how they end.
        o->SetPosition({layer == 0 ? -2.0f : 2.0f, 2});
        o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>();
        fresh.Wake(o);
        falling.push_back(o);
    }
    for (int i = 0; i < 120; ++i) {
        fresh.Frame(kFrame);
    }
    // The floor is 1 thick around y = 0, so its top is at 0.5 and a box of height 1 rests with its
    // centre at 1.
    EXPECT_NEAR(falling[0]->Position().y, 1.0f, 0.03f);
    EXPECT_LT(falling[1]->Position().y, -5.0f);
}

TEST(PhysicsLayersTest, RegistersUpToThirtyTwoNames) {
    World world;
    Physics& physics = world.physics();
    // Index 0 is taken by the default layer, so the new names fill 1 to 31 in the order they are
    // registered. One name more has no bit left in a 32-bit mask: it gets -1 and an entry in the
    // log.
    for (int i = 1; i < PhysicsLayers::kMaxLayers; ++i) {
        std::string name = "L";
        name += std::to_string(i);
        EXPECT_EQ(physics.LayerByName(name), i);
    }
    EXPECT_EQ(physics.LayerByName("L5"), 5);
    Log::StartCapture();
    EXPECT_EQ(physics.LayerByName("OneTooMany"), -1);
    Log::StopCapture();
    EXPECT_TRUE(Log::Contains("OneTooMany"));
    EXPECT_EQ(physics.LayerName(31), "L31");
    // Layer 1 is bit 1 and layer 3 is bit 3: 2 + 8 = 10, which is 0b1010.
    EXPECT_EQ(physics.LayerMask({"L1", "L3"}), 0b1010u);
}

// ---- Queries ----

TEST_F(PhysicsTest, QueriesHonourTheLayerMask) {
    int ground = physics().LayerByName("Ground");
    int hurtbox = physics().LayerByName("Hurtbox");
    GameObject* block = world.CreateObject("block");
    block->SetLayer(ground);
    block->AddComponent<BoxCollider>();
    GameObject* sensor = world.CreateObject("sensor");
    sensor->SetLayer(hurtbox);
    sensor->SetPosition({1.2f, 0});
    sensor->AddComponent<CircleCollider>()->SetTrigger(true);
    GameObject* ledge = world.CreateObject("ledge");
    ledge->SetLayer(ground);
    auto* chain = ledge->AddComponent<ChainCollider>();
    chain->SetPoints({{30, 0}, {20, 0}, {10, 0}}, false);  // faces up
    world.Wake(block);
    world.Wake(sensor);
    world.Wake(ledge);

    uint32_t groundMask = PhysicsLayers::Bit(ground);
    uint32_t hurtMask = PhysicsLayers::Bit(hurtbox);
    std::vector<Collider*> found;
    // The circle spans x = 0.4 to 0.8, touching both the block, which ends at 0.5, and the sensor
    // around 1.2, so the mask alone decides which is found. Each call replaces the list, so
    // found[0] is from the latest query.
    EXPECT_EQ(physics().OverlapCircle({0.6f, 0}, 0.2f, groundMask, found), 1);
    EXPECT_EQ(found[0], block->GetComponent<Collider>());
    EXPECT_EQ(physics().OverlapCircle({0.6f, 0}, 0.2f, hurtMask, found), 1);
    EXPECT_EQ(found[0], sensor->GetComponent<Collider>());
    EXPECT_EQ(physics().OverlapCircle({0.6f, 0}, 0.2f, kAllLayers, found), 2);
    // The last argument leaves out triggers, so the sensor drops out and the block remains.
    EXPECT_EQ(physics().OverlapCircle({0.6f, 0}, 0.2f, kAllLayers, found, false), 1);
    EXPECT_EQ(physics().OverlapCircle({0.6f, 3}, 0.2f, kAllLayers, found), 0);
    // A circle across a chain's inner point finds the chain once.
    EXPECT_EQ(physics().OverlapCircle({20, 0.1f}, 0.5f, groundMask, found), 1);
    EXPECT_EQ(found[0], chain);
    // The chain is a line at y = 0. From 0.1 a radius of 0.17 reaches down to -0.07 and crosses
    // it; from 0.5 it stops at 0.33.
    EXPECT_TRUE(physics().AnyInCircle({15, 0.1f}, 0.17f, groundMask));
    EXPECT_FALSE(physics().AnyInCircle({15, 0.5f}, 0.17f, groundMask));

    RaycastHit hit;
    // The ray falls 10 m and meets the ledge halfway, at y = 0, hence the distance of 5 and a
    // normal that points up.
    ASSERT_TRUE(physics().Raycast({15, 5}, {15, -5}, groundMask, hit));
    EXPECT_EQ(hit.collider, chain);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    ASSERT_TRUE(physics().Raycast({-3, 0}, {3, 0}, kAllLayers, hit));
    EXPECT_EQ(hit.collider, block->GetComponent<Collider>());  // the trigger is looked through
    EXPECT_NEAR(hit.point.x, -0.5f, 0.02f);
    EXPECT_FALSE(physics().Raycast({15, 5}, {15, -5}, hurtMask, hit));

    // A collider switched off leaves the queries at once.
    block->SetActive(false);
    EXPECT_EQ(physics().OverlapCircle({0.6f, 0}, 0.2f, groundMask, found), 0);
}

TEST_F(PhysicsTest, AColliderOffsetMirrorsWithTheFacing) {
    physics().SetGravity({0, 0});
    GameObject* hero = Body("hero", {0, 0}, "Player", {0.5f, 0.5f});
    hero->GetComponent<BoxCollider>()->SetOffset({1, 0});
    GameObject* sword = Shape("sword", {0, 0}, "hitbox", {0.5f, 0.5f}, true, hero);
    sword->GetComponent<BoxCollider>()->SetOffset({2, 0});
    world.Wake(hero);
    // The probe has a radius of 0.1 and the boxes reach 0.25 to each side of their centres, so it
    // finds a box only very near the place asked for.
    auto at = [this](float x) { return physics().OverlapCircle({x, 0}, 0.1f, kAllLayers); };
    ASSERT_EQ(at(1).size(), 1u);
    ASSERT_EQ(at(2).size(), 1u);
    EXPECT_TRUE(at(-1).empty());
    EXPECT_TRUE(at(-2).empty());

    // A negative x scale on the hero mirrors its own offset from 1 to -1, and its child's from 2
    // to -2, though the child's scale is not touched.
    hero->SetLocalScale({-1, hero->LocalScale().y});  // turn left
    Run(0.05f);
    EXPECT_TRUE(at(1).empty());
    EXPECT_TRUE(at(2).empty());
    ASSERT_EQ(at(-1).size(), 1u);
    EXPECT_EQ(at(-1)[0], hero->GetComponent<Collider>());
    ASSERT_EQ(at(-2).size(), 1u);
    EXPECT_EQ(at(-2)[0], sword->GetComponent<Collider>());
}

// ---- Content fields ----

TEST(PhysicsFieldsTest, ReadsAuthoredFieldsAndNamesTheFaults) {
    struct Case {
        const char* json;
        // Otherwise a piece of text that the one reported error has to contain, such as the
        // field's name.
        const char* fault;  // nullptr: reads cleanly
    };
    auto make = [](std::string_view type) -> std::unique_ptr<Component> {
        if (type == "Rigidbody") {
            return std::make_unique<Rigidbody>();
        }
        if (type == "BoxCollider") {
            return std::make_unique<BoxCollider>();
        }
        if (type == "CircleCollider") {
            return std::make_unique<CircleCollider>();
        }
        // Any other type name ends up here, so a new type in the table needs its own branch above.
        return std::make_unique<ChainCollider>();
    };
    const Case cases[] = {
        {R"({"type":"Rigidbody","bodyType":"kinematic","gravityScale":0,"mass":3,
             "freezeRotation":false,"freezeX":true})",
         nullptr},
        {R"({"type":"Rigidbody","bodyType":"floaty"})", "bodyType"},
        {R"({"type":"Rigidbody","mass":0})", "mass"},
        {R"({"type":"BoxCollider","size":[2,0.5],"offset":[0,1],"isTrigger":true})", nullptr},
        {R"({"type":"BoxCollider","size":[0,1]})", "size"},
        {R"({"type":"BoxCollider","friction":-1})", "friction"},
        {R"({"type":"CircleCollider","radius":-2})", "radius"},
        {R"({"type":"ChainCollider","points":[[0,0],[1,0],[1,1]],"loop":true})", nullptr},
        {R"({"type":"ChainCollider","points":[[0,0],[1,0]],"loop":true})", "3 points"},
        {R"({"type":"ChainCollider","points":[1,2]})", "points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        nlohmann::json j = nlohmann::json::parse(c.json);
        ContentReport report;
        // Faults are expected here, so they are kept in the report and not repeated in the log.
        report.echoToLog = false;
        std::unique_ptr<Component> component = make(j["type"].get<std::string>());
        Fields fields(j, "templates/hero.json", "hero.components[1]", report);
        component->Read(fields);
        fields.Finish();
        if (!c.fault) {
            EXPECT_EQ(report.Errors(), 0);
            EXPECT_EQ(report.Warnings(), 0);
            continue;
        }
        // One fault must give exactly one error, and its line has to name the file, the
        // component's place in it and the field, so an author can find it.
        ASSERT_EQ(report.Errors(), 1);
        EXPECT_NE(report.Lines()[0].find("templates/hero.json: hero.components[1]"),
                  std::string::npos)
            << report.Lines()[0];
        EXPECT_NE(report.Lines()[0].find(c.fault), std::string::npos) << report.Lines()[0];
    }

    nlohmann::json j = nlohmann::json::parse(R"({"bodyType":"kinematic","mass":3,"freezeY":true})");
    ContentReport report;
    Fields fields(j, "f", "p", report);
    // Read works on a body that belongs to no object or world. The fields left out keep their
    // defaults, which is why FreezeRotation is expected to be true without being mentioned.
    Rigidbody rb;
    rb.Read(fields);
    EXPECT_TRUE(rb.IsKinematic());
    EXPECT_EQ(rb.Mass(), 3.0f);
    EXPECT_TRUE(rb.FreezeY());
    EXPECT_TRUE(rb.FreezeRotation());
}

// ---- Outlines of tile grids ----

double SignedArea(const std::vector<Vec2>& loop) {
    // Sums the cross products of neighbouring points and halves the sum. The unit square (0,0),
    // (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, so an area of 1; walked the other way it is -1.
    // The sign thus tells the direction, and a hole counts as negative.
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vec2 a = loop[i];
        // The modulo joins the last point to the first, which closes the loop.
        Vec2 b = loop[(i + 1) % loop.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area / 2;
}

TEST(ChainOutlinesTest, ABlockBecomesOneFourPointLoopInWorldCoordinates) {
    // 3 × 2 solid tiles, half a metre each, map top-left corner at (10, 5).
    std::vector<std::vector<Vec2>> loops =
        BuildChainOutlines(std::vector<uint8_t>(6, kTileSolid), 3, 2, 0.5f, {10, 5});
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_EQ(loops[0].size(), 4u);
    EXPECT_NEAR(SignedArea(loops[0]), 1.5, 1e-6);  // counter-clockwise, 1.5 × 1 m
    // The corner given is the top left, so the block extends right to 11.5 and down to 4. Each
    // corner is searched for, because the point at which a loop starts is not fixed.
    for (Vec2 corner : {Vec2(10, 4), Vec2(11.5f, 4), Vec2(11.5f, 5), Vec2(10, 5)}) {
        EXPECT_NE(std::find(loops[0].begin(), loops[0].end(), corner), loops[0].end())
            << corner.x << ", " << corner.y;
    }
}

TEST(ChainOutlinesTest, ShapesHolesIslandsAndSlopes) {
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<uint8_t> tiles;
        std::vector<size_t> points;  // per loop, counter-clockwise ones first
        std::vector<double> areas;   // signed, in tiles
    };
    const uint8_t X = kTileSolid;
    const uint8_t R = kTileSlopeUpRight;
    const uint8_t L = kTileSlopeUpLeft;
    // Tiles are listed row by row, top row first. A slope tile counts as half: "slope up to a
    // step" is 0.5 + 1 + 3 = 4.5. In "long slope merges" three slopes and three full tiles form a
    // single triangle, so the points along the diagonal must be gone.
    const Case cases[] = {
        {"L shape", 3, 2, {X, 0, 0, X, X, X}, {6}, {4}},
        {"ring with a hole", 3, 3, {X, X, X, X, 0, X, X, X, X}, {4, 4}, {9, -1}},
        {"two islands", 5, 1, {X, X, 0, 0, X}, {4, 4}, {2, 1}},
        {"corner touch", 2, 2, {X, 0, 0, X}, {4, 4}, {1, 1}},
        {"slope up to a step", 3, 2, {0, R, X, X, X, X}, {6}, {4.5}},
        {"hill", 4, 2, {0, R, L, 0, X, X, X, X}, {7}, {5}},
        {"long slope merges", 3, 3, {0, 0, R, 0, R, X, R, X, X}, {3}, {4.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<Vec2>> loops =
            BuildChainOutlines(c.tiles, c.width, c.height, 1.0f, {0, 0});
        // Sorting by area makes the check independent of the order in which loops are built. Holes
        // are negative and come last, so the table has to list its loops from the largest area to
        // the smallest.
        std::sort(loops.begin(), loops.end(),
                  [](const auto& a, const auto& b) { return SignedArea(a) > SignedArea(b); });
        ASSERT_EQ(loops.size(), c.points.size());
        for (size_t i = 0; i < loops.size(); ++i) {
            EXPECT_EQ(loops[i].size(), c.points[i]) << "loop " << i;
            EXPECT_NEAR(SignedArea(loops[i]), c.areas[i], 1e-6) << "loop " << i;
        }
    }
}

TEST(ChainOutlinesTest, AGridOfTheWrongSizeGivesNothingAndSaysSo) {
    Log::StartCapture();
    // A grid of 3 x 2 needs 6 tiles and gets 5. The result is empty, with no partial outline, and
    // the message is captured for the check below.
    EXPECT_TRUE(BuildChainOutlines(std::vector<uint8_t>(5, kTileSolid), 3, 2, 1.0f, {}).empty());
    Log::StopCapture();
    EXPECT_TRUE(Log::Contains("does not match 3 x 2"));
}

TEST_F(PhysicsTest, ABoxSlidesDownATileSlopeAndStopsOnTheFlat) {
    // Eight tiles of flat ground, then a 45-degree slope up to a plateau.
    const uint8_t X = kTileSolid;
    const uint8_t R = kTileSlopeUpRight;
    std::vector<uint8_t> tiles{0, 0, 0, 0, 0, 0, 0, 0, R, X, X, X,  //
                               X, X, X, X, X, X, X, X, X, X, X, X};
    GameObject* ground = world.CreateObject("ground");
    ground->tag = "Ground";
    // The top left corner is at (0, 2), so the flat ground has its top at y = 1 up to x = 8, the
    // slope climbs to y = 2 at x = 9, and the plateau goes on to x = 12. Each loop needs a
    // collider of its own.
    for (const std::vector<Vec2>& loop : BuildChainOutlines(tiles, 12, 2, 1.0f, {0, 2})) {
        ground->AddComponent<ChainCollider>()->SetPoints(loop, true);
    }
    world.Wake(ground);
    // Dropped over the middle of the slope, whose surface is at y = 1.5 there. Having slid down to
    // the left, the box rests at 1.25: the ground's height of 1 plus half its own size.
    GameObject* box = Body("box", {8.5f, 3.0f}, "crate", {0.5f, 0.5f});
    world.Wake(box);
    Run(3.0f);
    EXPECT_LT(box->Position().x, 8.0f);            // it came down the slope
    EXPECT_GT(box->Position().x, 5.0f);            // and friction stopped it
    EXPECT_NEAR(box->Position().y, 1.25f, 0.03f);  // on the flat, not in it
    EXPECT_LT(RbOf(box).Velocity().Length(), 0.01f);
}

}  // namespace
}  // namespace sb
