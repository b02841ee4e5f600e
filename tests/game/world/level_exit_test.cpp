// The level exit's kill-to-exit counter: raised by the enemies that must die, lowered by their
// deaths, shown on the HUD, opening the door (with its animation) or lifting the exit block.
#include "game/enemies/EnemyBrain.h"
#include "game/ui/UI_Manager.h"
#include "game/world/FinishLevelZone.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"
#include "support/ArenaTest.h"

namespace {

// Keeps the hero far from the exit and counts how often the door event fires. The event is static
// and its handler captures this fixture, so TearDown has to remove the handler before the fixture
// is gone.
class LevelExitTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        PlaceHero(-40.0f);
        Frames(2);
        exit = FinishLevelZone::instance;
        ASSERT_NE(exit, nullptr);
        FinishLevelZone::OnOpenDoor.Add(this, [this] { ++doorOpened; });
    }
    void TearDown() override {
        FinishLevelZone::OnOpenDoor.Remove(this);
        ArenaTest::TearDown();
    }
    // The flag is set after the spawn but before the next frame, and the tests run a frame before
    // they read the count.
    Enemy MustDie(float x) {
        Enemy e = Spawn("skeleton", x);
        e.body->killToExit = true;
        return e;
    }
    // The count and the HUD follow within this call: the tests read them without running a frame
    // in between.
    void Kill(Enemy& e) { e.hurtbox->GetDamage(1000.0f, nullptr); }
    std::string HudCount() { return UI_Manager::instance->enemyMustKillText->text; }
    // The animator sits on the exit's parent and stays disabled until the door opens, so its
    // enabled flag tells whether the opening has begun.
    sb::Animator* Door() { return exit->gameObject()->Parent()->GetComponent<sb::Animator>(); }
    sb::GameObject* Block() {
        sb::GameObject* block = world->CreateObject("ExitBlock");
        world->Wake(block);
        return block;
    }
    // Steps away first, so that the hero arrives at the exit anew even when an earlier touch left
    // it standing there.
    void TouchExit() {
        PlaceHero(-40.0f);
        Frames(2);
        PlaceHero(exit->gameObject()->Position().x);
        Frames(2);
    }

    // Belongs to the loaded arena, so it must be fetched again after a restart.
    FinishLevelZone* exit = nullptr;
    int doorOpened = 0;
};

TEST_F(LevelExitTest, TheLastEnemyThatMustDieOpensTheDoorWhichLetsTheHeroThroughLater) {
    Enemy a = MustDie(10.0f);
    Enemy b = MustDie(20.0f);
    Spawn("zombie", 30.0f);  // not counted
    Frames(1);
    // Two and not three: the zombie does not carry the flag.
    EXPECT_EQ(exit->enemyMustDieCount, 2.0f);
    EXPECT_EQ(HudCount(), "2");
    EXPECT_TRUE(a.body->killToExitIcon->ActiveSelf());
    EXPECT_FALSE(exit->canExit);
    EXPECT_EQ(doorOpened, 0);

    Kill(a);
    EXPECT_EQ(exit->enemyMustDieCount, 1.0f);
    EXPECT_EQ(HudCount(), "1");
    EXPECT_FALSE(Door()->enabled());

    Kill(b);
    EXPECT_EQ(HudCount(), "0");
    EXPECT_TRUE(Door()->enabled());
    EXPECT_EQ(Played(DataManager::setting.clip_openDoor), 1);
    EXPECT_FALSE(exit->canExit);
    // Together with the half second below this brackets the door's delay: still shut about 1
    // second after the last death, passable by about 1.5 seconds.
    Seconds(1.0f);
    TouchExit();  // too early: nothing happens
    EXPECT_EQ(DataManager::data.currCompletedLVL, 0);
    Seconds(0.5f);
    EXPECT_TRUE(exit->canExit);
    EXPECT_EQ(sb::Log::Count("Open Door"), 1);
    EXPECT_EQ(doorOpened, 1);
    // The early touch left the hero on the exit, so only the step away and back inside TouchExit
    // gives the open door a new arrival to react to.
    TouchExit();
    EXPECT_EQ(DataManager::data.currCompletedLVL, world->SceneIndex());
    // The arena sits after the game's levels in the build order, so it unlocks nothing.
    EXPECT_EQ(DataManager::data.maxLVL, 0.0f);
}

TEST_F(LevelExitTest, WithoutEnemiesThatMustDieTheFirstEnemyOpensOnlyAnExitWithABlock) {
    struct Case {
        bool block;
        bool opens;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.block ? "exit block" : "door");
        // Each case needs a fresh arena, as the first one leaves its exit open. The restart brings
        // a new exit, so the pointer and the counter are set again.
        StartArena();
        exit = FinishLevelZone::instance;
        doorOpened = 0;
        // Removing before adding leaves exactly one handler, whether or not the earlier one
        // outlived the restart; two would count a single opening twice.
        FinishLevelZone::OnOpenDoor.Remove(this);
        FinishLevelZone::OnOpenDoor.Add(this, [this] { ++doorOpened; });
        sb::GameObject* block = c.block ? Block() : nullptr;
        exit->exitBlock = block;
        // This skeleton is not flagged, so the count stays 0. With a block its arrival alone opens
        // the exit; with a door the exit stays shut.
        Spawn("skeleton", 10.0f);
        Frames(1);
        EXPECT_EQ(exit->canExit, c.opens);
        EXPECT_EQ(doorOpened, c.opens ? 1 : 0);
        EXPECT_EQ(sb::Log::Count("Open Door"), c.opens ? 1 : 0);
        EXPECT_FALSE(Door()->enabled());
        if (block) {
            EXPECT_FALSE(block->ActiveSelf());
        }
        EXPECT_EQ(HudCount(), "0");
    }
}

TEST_F(LevelExitTest, AnExitBlockStandsUntilTheLastEnemyThatMustDieIsDead) {
    sb::GameObject* block = Block();
    exit->exitBlock = block;
    Enemy e = MustDie(10.0f);
    Frames(1);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_FALSE(exit->canExit);
    Kill(e);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(exit->canExit) << "at once, no door to wait for";
    EXPECT_EQ(doorOpened, 1);
}

// A brain that answers to the third boss's sensors, for the body's delayed count.
class ThirdBossBrain : public EnemyBrain {
public:
    const char* TypeName() const override { return "ThirdBossBrain"; }
    // The type the body's delayed count depends on. The empty overrides below keep this brain from
    // acting, so the test sees the body's work alone.
    Detector::Type BrainType() const override { return Detector::Type::boss3; }
    void SetDetectRange(bool) override {}
    void SetAttackRange(PlayerController*) override {}
    void GetDamage(float, ProjectileController*) override {}
    bool DisabledAtDeath() const override { return false; }
};

TEST_F(LevelExitTest, TheThirdBossCountsOffTheExitTwoSecondsAfterItsDeath) {
    sb::GameObject* boss = world->CreateObject("Boss3");
    EnemyController* body = boss->AddComponent<EnemyController>();
    ThirdBossBrain* brain = boss->AddComponent<ThirdBossBrain>();
    // Both components and the flag are in place before the object wakes, so the boss is counted
    // like any enemy that must die.
    body->killToExit = true;
    world->Wake(boss);
    Frames(1);
    ASSERT_EQ(exit->enemyMustDieCount, 1.0f);
    body->Death();
    EXPECT_TRUE(brain->enabled()) << "a boss brain goes on after the body's death";
    // Checks at 1.9 and 2.1 seconds bracket the two-second delay, where a skeleton's death lowers
    // the count at once.
    Seconds(1.9f);
    EXPECT_EQ(exit->enemyMustDieCount, 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(exit->enemyMustDieCount, 0.0f);
}

}  // namespace
