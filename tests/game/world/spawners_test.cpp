// Enemy and potion spawners: where and when they bring things in, what the new enemies are
// told, and that the opening of the exit ends all spawning.
#include <set>

#include "game/world/EnemySpawner.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/ObjectDestroyer.h"
#include "game/world/PotionSpawner.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ArenaTest.h"

namespace {

// Runs spawners on one-second or half-second delays and looks at the world shortly before or after
// each one is due. Enemies are checked for position, facing and the orders copied from their
// spawner, potions for position and for blinking before they vanish. FinishLevelZone links the
// tests: spawners listen to its OnOpenDoor event, and it counts the enemies that must die. The
// waits add up within a test, so changing one shifts the later checks.
class SpawnersTest : public ArenaTest {
protected:
    EnemySpawner* EnemySpawnerAt(float x) {
        sb::GameObject* o = world->Instantiate("enemy_spawner", {x, 0.0f});
        auto* spawner = o->GetComponent<EnemySpawner>();
        // Equal minimum and maximum leave no room for a random delay, so the tests can tell when
        // the next enemy is due.
        spawner->minSpawnDelay = 1.0f;
        spawner->maxSpawnDelay = 1.0f;
        return spawner;
    }
    std::vector<AI_melee*> Enemies() { return world->FindComponents<AI_melee>(); }
};

TEST_F(SpawnersTest, EnemiesAppearAlternatelyAtTheTwoPointsFacingTheHeroWithTheirOrders) {
    EnemySpawner* spawner = EnemySpawnerAt(20.0f);  // points at 17 and 23
    spawner->isMustKillToExit = true;
    Frames(1);
    // The borders lie 6 to either side of the spawner and its points 3 to either side: 20 + 6 = 26
    // and 20 - 6 = 14.
    EXPECT_EQ(spawner->stopRight, 26.0f);
    EXPECT_EQ(spawner->stopLeft, 14.0f);
    Seconds(0.9f);
    EXPECT_TRUE(Enemies().empty());
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        // The first pass looks about 0.1 s after the spawn is due. The 0.2 s and 0.8 s waits make
        // up one full delay, so each later pass sees exactly one more enemy.
        Seconds(0.2f);
        ASSERT_EQ(Enemies().size(), static_cast<size_t>(i + 1));
        // This relies on FindComponents listing the newest enemy last.
        AI_melee* newest = Enemies().back();
        auto flashes = Active("SpawnEffect");
        // Only one flash may be active, so the one from the previous spawn must be gone within a
        // second.
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_EQ(flashes[0]->Position().x, newest->startPos_X);
        Seconds(0.8f);
        xs.push_back(newest->startPos_X);
        EXPECT_TRUE(newest->controller->killToExit);
        EXPECT_EQ(newest->patrolDistance, 3.0f);
        EXPECT_EQ(newest->stopRight, 26.0f);
        EXPECT_EQ(newest->stopLeft, 14.0f);
        EXPECT_LT(newest->gameObject()->LocalScale().x, 0.0f) << "the hero is to the left";
    }
    for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_NE(xs[i], xs[i - 1]) << "never the same point twice running";
    }
    EXPECT_EQ(std::set<float>(xs.begin(), xs.end()), (std::set<float>{17.0f, 23.0f}));
    Frames(1);
    // Six enemies marked by isMustKillToExit add up to a count of 6.
    EXPECT_EQ(FinishLevelZone::instance->enemyMustDieCount, 6.0f);
}

TEST_F(SpawnersTest, OpeningTheExitStopsEverySpawnerEvenInTheMiddleOfAWait) {
    EnemySpawner* enemies = EnemySpawnerAt(20.0f);
    auto* potions =
        world->Instantiate("potion_spawner", {30.0f, 0.5f})->GetComponent<PotionSpawner>();
    potions->minSpawnDelay = 1.0f;
    potions->maxSpawnDelay = 1.0f;
    Frames(1);
    // One spawn from each has happened at about 1 s and the next is due at about 2 s, so the event
    // arrives in the middle of a delay.
    Seconds(1.5f);
    ASSERT_EQ(Enemies().size(), 1u);
    ASSERT_EQ(sb::Log::Count("SPAWN POTION"), 1);
    FinishLevelZone::OnOpenDoor.Raise();
    Seconds(3.0f);
    EXPECT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(sb::Log::Count("SPAWN POTION"), 1);
    EXPECT_EQ(enemies->RunningRoutines("SpawnEnemyCor"), 0);
}

TEST_F(SpawnersTest, ADisabledSpawnerNoLongerListensForTheExit) {
    EnemySpawner* spawner = EnemySpawnerAt(20.0f);
    Frames(1);
    // Other objects in the arena may listen too, so the test compares with this starting count
    // rather than with a fixed number.
    const int listeners = FinishLevelZone::OnOpenDoor.Count();
    spawner->gameObject()->SetActive(false);
    EXPECT_EQ(FinishLevelZone::OnOpenDoor.Count(), listeners - 1);
    spawner->gameObject()->SetActive(true);
    // Enabling again must subscribe exactly once; a subscription left over from before would push
    // the count above the start.
    EXPECT_EQ(FinishLevelZone::OnOpenDoor.Count(), listeners);
}

TEST_F(SpawnersTest, APotionAppearsAtASpawnPointAndBlinksOutAfterItsLifeTime) {
    auto* spawner =
        world->Instantiate("potion_spawner", {30.0f, 0.5f})->GetComponent<PotionSpawner>();
    spawner->minSpawnDelay = 0.5f;
    spawner->maxSpawnDelay = 0.5f;
    spawner->potionLifeTime = 2.0f;
    Frames(1);
    Seconds(0.55f);
    auto potions = Active("PotionShield");
    ASSERT_EQ(potions.size(), 1u);
    sb::GameObject* potion = potions[0];
    const float x = potion->Position().x;
    // The spawn points lie 2 to either side of the spawner at 30, and either may be chosen.
    EXPECT_TRUE(x == 28.0f || x == 32.0f) << x;
    // Without this a second potion would appear half a second later and the final check for an
    // empty list would fail.
    spawner->StopSpawn();
    auto* sprite = potion->Child(0)->GetComponent<sb::SpriteRenderer>();
    Seconds(0.7f);  // 0.7 of 2: still steady
    EXPECT_TRUE(sprite->enabled());
    Seconds(0.2f);  // 0.9: the first blink
    EXPECT_FALSE(sprite->enabled());
    Seconds(0.2f);
    EXPECT_TRUE(sprite->enabled());
    // The potion is now about 2.15 s old, past its life of 2 s.
    Seconds(1.0f);
    EXPECT_TRUE(Active("PotionShield").empty());
}

TEST_F(SpawnersTest, AShortLifeBlinksAtOnce) {
    sb::GameObject* o = world->Instantiate("potion_double_damage", {30.0f, 0.5f});
    auto* life = o->AddComponent<ObjectDestroyer>();
    // lifeTime is set before StartLife, which begins the countdown. The sprite is already off
    // after one frame, whereas the 2 s potion above stays steady at first.
    life->lifeTime = 1.2f;
    life->StartLife();
    Frames(1);
    EXPECT_FALSE(o->Child(0)->GetComponent<sb::SpriteRenderer>()->enabled());
    Seconds(1.25f);
    EXPECT_TRUE(Active("PotionDoubleDamage").empty());
}

}  // namespace
