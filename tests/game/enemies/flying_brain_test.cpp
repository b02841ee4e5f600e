// The imp and the harpy on the arena: the imp's swoop, strike and climb, the swoop given up
// after 5 m and the climb backwards at a border; the harpy that shoots only while the hero is in
// its firing range and flies home when it leaves or the level is lost.
#include <algorithm>
#include <cmath>

#include "game/enemies/AI_fly.h"
#include "game/enemies/AI_harpy.h"
#include "game/level/MainManager.h"
#include "game/world/EnemySpawner.h"
#include "platform/physics/Physics.h"
#include "support/ShooterArena.h"

namespace {

using State = BrainBase::State;

class FlyingBrainTest : public ShooterArena {};

TEST_F(FlyingBrainTest, AnImpSwoopsAtTheHeroStrikesAndClimbsBackAheadToCruisingHeight) {
    Enemy e = Spawn("imp", 3.0f, -1.0f, 3.5f);
    AI_fly* imp = BrainOf<AI_fly>(e);
    Frames(1);
    EXPECT_EQ(imp->state, State::patrol);
    EXPECT_EQ(imp->startPos, (sb::Vec2{3.0f, 3.5f}));
    const float full = Hero()->health;
    PlaceHero(0.0f);
    Frames(2);
    EXPECT_TRUE(imp->isDetectRange);
    EXPECT_TRUE(imp->diving) << "noticed: the swoop is on its way";
    EXPECT_FALSE(imp->attacking);
    Seconds(AI_fly::kSwoopDelay);
    EXPECT_TRUE(imp->attacking);
    EXPECT_EQ(e.body->state, EnemyController::State::dive);

    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 90)) << "the strike lands";
    EXPECT_EQ(Hero()->health, full + imp->data->damage_melee);
    EXPECT_LT(e.At().y, 1.0f) << "at the bottom of its swoop";

    // The strike ends: it climbs 4 m ahead (it faces left) to its cruising height.
    ASSERT_TRUE(FramesUntil([&] { return e.body->state == EnemyController::State::idle; }, 60));
    ASSERT_TRUE(FramesUntil([&] { return !imp->attacking; }, 120));
    EXPECT_NEAR(e.At().x, -4.0f, 0.05f);
    EXPECT_EQ(e.At().y, 3.5f);
    EXPECT_GT(e.object->LocalScale().x, 0.0f) << "turned to the hero, which it passed";
    EXPECT_TRUE(imp->diving) << "the hero is still in sight: it swoops again";
    EXPECT_EQ(imp->state, State::returnToPatrol);
    EXPECT_TRUE(sb::Log::Contains("STOP_ALL"));
}

TEST_F(FlyingBrainTest, AnImpGivesUpASwoopAfter5mAndClimbsBackwardsAtABorder) {
    struct Case {
        float stopRight;
        float climbTo;  // x at cruising height
    };
    // The hero is 8 m to the right: the swoop is given up at x 5. Within its borders it climbs
    // on to the right; with its border at 5.1 it climbs back to the left.
    for (const Case c : {Case{30.0f, 9.0f}, Case{5.1f, 1.0f}}) {
        Enemy e = Spawn("imp", 0.0f, 1.0f, 3.5f);
        AI_fly* imp = BrainOf<AI_fly>(e);
        Frames(1);
        imp->stopRight = c.stopRight;
        PlaceHero(8.0f);
        const float full = Hero()->health;
        imp->SetDetectRange(true);
        Seconds(AI_fly::kSwoopDelay + 0.1f);
        imp->SetDetectRange(false);  // leaving its sight does not cut the swoop short
        EXPECT_TRUE(imp->attacking) << c.stopRight;
        ASSERT_TRUE(FramesUntil([&] { return e.body->state == EnemyController::State::idle; }, 90))
            << c.stopRight;
        EXPECT_NEAR(e.At().x, 5.0f, 0.2f) << c.stopRight << ": given up after 5 m";
        EXPECT_TRUE(imp->diving) << c.stopRight << ": climbing";
        PlaceHero(-40.0f);  // the climb's goal is set: the hero may go without swooping again
        ASSERT_TRUE(FramesUntil([&] { return !imp->diving; }, 120)) << c.stopRight;
        EXPECT_NEAR(e.At().x, c.climbTo, 0.15f) << c.stopRight;
        EXPECT_EQ(e.At().y, 3.5f) << c.stopRight;
        EXPECT_EQ(Hero()->health, full) << c.stopRight;
        world->Destroy(e.object);
        Frames(1);
    }
}

// A swoop straight down at a hero its hit box cannot strike (here one whose hurtbox is gone, as
// a dead hero's is) ends 1 m above the hero, whether the fly starts exactly there or passes it
// on the way down, and the fly climbs back instead of hanging there.
TEST_F(FlyingBrainTest, AnImpSwoopingStraightDownWithoutAStrikeClimbsBackFromAboveTheHero) {
    HeroHurtbox()->SetLayer(world->physics().LayerByName("Ground"));
    for (const float startY : {1.0f, 3.5f}) {
        SCOPED_TRACE(startY);
        HangHero({0.0f, 0.0f});
        Enemy e = Spawn("imp", 0.0f, 1.0f, startY);
        AI_fly* imp = BrainOf<AI_fly>(e);
        Frames(1);
        imp->SetDetectRange(true);
        Seconds(AI_fly::kSwoopDelay + 0.05f);
        ASSERT_TRUE(imp->attacking);
        float lowest = e.At().y;
        ASSERT_TRUE(FramesUntil(
            [&] {
                lowest = std::min(lowest, e.At().y);
                return e.body->state == EnemyController::State::idle;
            },
            90))
            << "the swoop never ended";
        // Seen a frame later, when its climb has begun.
        EXPECT_NEAR(lowest, 1.0f, 0.1f) << "the bottom of its swoop";
        ASSERT_TRUE(FramesUntil([&] { return !imp->attacking; }, 120)) << "it hangs";
        EXPECT_NEAR(e.At().x, 4.0f, 0.05f);
        EXPECT_EQ(e.At().y, startY) << "back at its cruising height";
        world->Destroy(e.object);
        Frames(1);
    }
}

TEST_F(FlyingBrainTest, AnImpKilledInTheMiddleOfASwoopDiesWhereItIs) {
    Enemy e = Spawn("imp", 0.0f, 1.0f, 3.5f);
    AI_fly* imp = BrainOf<AI_fly>(e);
    Frames(1);
    PlaceHero(8.0f);
    imp->SetDetectRange(true);
    Seconds(AI_fly::kSwoopDelay + 0.2f);
    ASSERT_TRUE(imp->attacking);
    e.hurtbox->GetDamage(imp->data->health, nullptr);
    EXPECT_EQ(imp->state, State::death);
    EXPECT_FALSE(sb::Log::Contains("healthToDeath="));
    const sb::Vec2 at = e.At();
    Seconds(1.0f);
    EXPECT_EQ(e.At(), at);
}

TEST_F(FlyingBrainTest, AHarpyShootsOnlyWhileTheHeroIsInItsFiringRangeThenFliesHome) {
    Enemy e = Spawn("harpy", 0.0f, -1.0f, 3.2f);  // borders at -5 and 5
    AI_harpy* harpy = BrainOf<AI_harpy>(e);
    Frames(1);
    EXPECT_EQ(harpy->state, State::patrol);
    harpy->SetDetectRange(true);
    EXPECT_EQ(harpy->state, State::patrol) << "its detect box means nothing to it";
    // It patrols between its borders.
    Seconds(harpy->data->patrolPause + 0.5f);
    EXPECT_EQ(e.body->moveDirection, -1.0f);
    ASSERT_TRUE(FramesUntil([&] { return e.At().x <= -5.0f; }, 400));

    const float full = Hero()->health;
    PlaceHero(-3.0f);
    Frames(2);
    EXPECT_EQ(harpy->state, State::attack);
    EXPECT_EQ(e.body->moveDirection, 0.0f) << "it hovers to shoot";
    ASSERT_TRUE(FramesUntil([&] { return !Shots("HarpyOrb").empty(); }, 40));
    ProjectileController* orb = Shots("HarpyOrb")[0];
    EXPECT_TRUE(orb->homing);
    EXPECT_EQ(orb->speed, harpy->data->projectileSpeed);
    EXPECT_EQ(orb->damage, harpy->data->damage_range);
    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 120)) << "it homes in";
    EXPECT_EQ(Hero()->health, full + harpy->data->damage_range);
    Seconds(harpy->data->attackInterval);
    EXPECT_EQ(harpy->state, State::attack) << "again while the hero stays";

    PlaceHero(-40.0f);
    Frames(2);
    EXPECT_EQ(harpy->playerToHit, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !harpy->attacking; }, 60));
    const int shots = static_cast<int>(Shots("HarpyOrb").size());
    ASSERT_TRUE(FramesUntil([&] { return harpy->state == State::patrol; }, 400));
    EXPECT_NEAR(e.At().x, 0.0f, 0.1f) << "home first";
    EXPECT_LE(static_cast<int>(Shots("HarpyOrb").size()), shots) << "no shot without the hero";
}

TEST_F(FlyingBrainTest, AHarpyWhoseAttackEndsWithTheLevelLostFliesHome) {
    Enemy e = Spawn("harpy", 0.0f, -1.0f, 3.2f);
    AI_harpy* harpy = BrainOf<AI_harpy>(e);
    Frames(1);
    PlaceHero(-2.0f);
    Frames(2);
    ASSERT_EQ(harpy->state, State::attack);
    MainManager::instance->state = MainManager::State::lose;
    ASSERT_TRUE(FramesUntil([&] { return !harpy->attacking; }, 60));
    EXPECT_EQ(harpy->state, State::returnToPatrol);
    Seconds(harpy->data->attackInterval + 0.5f);
    EXPECT_NE(harpy->state, State::attack);
}

TEST_F(FlyingBrainTest, ASpawnersOrdersReachTheImpWholeAndTheHarpyAndMonkAsBordersOnly) {
    struct Case {
        const char* templateName;
        bool takesPatrol;
    };
    for (const Case c : {Case{"imp", true}, Case{"harpy", false}, Case{"monk", false}}) {
        sb::GameObject* at = world->Instantiate("enemy_spawner", {20.0f, 0.0f});
        auto* spawner = at->GetComponent<EnemySpawner>();
        spawner->enemyToSpawn = c.templateName;
        spawner->minSpawnDelay = spawner->maxSpawnDelay = 0.5f;
        spawner->patrolDistance = 7.0f;
        Seconds(0.6f);
        spawner->StopSpawn();
        std::vector<BrainBase*> brains = world->FindComponents<BrainBase>();
        ASSERT_EQ(brains.size(), 1u) << c.templateName;
        EXPECT_EQ(brains[0]->stopRight, 26.0f) << c.templateName;
        EXPECT_EQ(brains[0]->stopLeft, 14.0f) << c.templateName;
        EXPECT_EQ(brains[0]->patrolDistance == 7.0f, c.takesPatrol) << c.templateName;
        world->Destroy(brains[0]->gameObject());
        world->Destroy(at);
        Frames(1);
    }
}

}  // namespace
