// An enemy spawner's orders reaching the ground kinds: each brain takes the patrol length and
// the borders, which move the runner's pacing and the others' way home, while the patrol legs
// fixed at creation (the walking trap's stretch among them) stay where they were.
#include "game/enemies/AI_runner.h"
#include "game/enemies/AI_shaman.h"
#include "game/enemies/AI_shieldman.h"
#include "game/enemies/AI_walkTrap.h"
#include "game/world/EnemySpawner.h"
#include "support/ArenaTest.h"

namespace {

class SpawnerOrdersTest : public ArenaTest {
protected:
    // The first thing a spawner at x 20 (points at 17 and 23, borders 14 and 26) brings.
    sb::GameObject* FirstSpawn(const std::string& kind) {
        sb::GameObject* o = world->Instantiate("enemy_spawner", {20.0f, 0.0f});
        auto* spawner = o->GetComponent<EnemySpawner>();
        spawner->enemyToSpawn = kind;
        spawner->patrolDistance = 7.0f;
        spawner->minSpawnDelay = spawner->maxSpawnDelay = 0.5f;
        sb::GameObject* made = nullptr;
        FramesUntil(
            [&] {
                for (const auto& root : world->Roots()) {
                    if (root.get() != o && root->GetComponent<EnemySpawner>() == nullptr &&
                        (root->GetComponent<EnemyBrain>() || root->GetComponent<AI_walkTrap>())) {
                        made = root.get();
                    }
                }
                return made != nullptr;
            },
            120);
        spawner->StopSpawn();
        return made;
    }
};

TEST_F(SpawnerOrdersTest, EachGroundKindTakesThePatrolLengthAndTheBorders) {
    struct Case {
        const char* kind;
        float ownPatrol;  // its template's patrolDistance
    };
    for (const Case c : {Case{"runner", 0.0f}, Case{"shieldman", 3.0f}, Case{"shaman", 3.0f},
                         Case{"succubus", 4.0f}}) {
        SCOPED_TRACE(c.kind);
        StartArena();
        sb::GameObject* enemy = FirstSpawn(c.kind);
        ASSERT_NE(enemy, nullptr);
        auto* brain = enemy->GetComponent<BrainBase>();
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(brain->patrolDistance, 7.0f);
        EXPECT_EQ(brain->stopRight, 26.0f);
        EXPECT_EQ(brain->stopLeft, 14.0f);
        EXPECT_EQ(brain->leftPoint, brain->startPos_X - c.ownPatrol)
            << "the patrol legs were fixed at creation";
    }
}

TEST_F(SpawnerOrdersTest, ARunnerPacesBetweenTheSpawnersBorders) {
    sb::GameObject* enemy = FirstSpawn("runner");
    ASSERT_NE(enemy, nullptr);
    auto* runner = enemy->GetComponent<AI_runner>();
    float lowest = 100.0f;
    float highest = -100.0f;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        lowest = std::min(lowest, enemy->Position().x);
        highest = std::max(highest, enemy->Position().x);
    }
    EXPECT_NEAR(lowest, runner->stopLeft, 0.1f);
    EXPECT_NEAR(highest, runner->stopRight, 0.1f);
}

TEST_F(SpawnerOrdersTest, AWalkingTrapKeepsTheStretchItWasMadeWith) {
    sb::GameObject* enemy = FirstSpawn("walking_trap");
    ASSERT_NE(enemy, nullptr);
    auto* trap = enemy->GetComponent<AI_walkTrap>();
    EXPECT_EQ(trap->patrolDistance, 7.0f);
    EXPECT_EQ(trap->stopRight, 26.0f);
    EXPECT_EQ(trap->stopLeft, 14.0f);
    EXPECT_EQ(trap->leftPoint, trap->startPos_X - 6.0f) << "its template's stretch";
}

}  // namespace
