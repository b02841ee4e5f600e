// "LVL 1-1", the first level, keeps the promises of its layout: the exit waits for some of the
// enemies, a death brings the hero back at the furthest checkpoint reached, every gap kills, the
// corridor saw hurts until its switch is hit, and the soul shrine pays out.
#include <algorithm>
#include <vector>

#include "game/data/DataManager.h"
#include "game/enemies/AI_melee.h"
#include "game/enemies/EnemyController.h"
#include "game/level/MainManager.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/world/CheckPoint.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/PlatformPath.h"
#include "game/world/Soul.h"
#include "game/world/TrapSwitch.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "support/SceneTest.h"

namespace {

// Every test starts from a freshly loaded level, and some call Start again midway to get another.
// The helpers look up the hero and the exit through their instances on each call, so they follow
// the newest world, while pointers a test took before a second Start belong to the earlier one.
class FirstLevelTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Start();
    }
    // Without ads a death goes straight to the checkpoint revive.
    void Start() {
        NewWorld(false);
        ASSERT_TRUE(Load("LVL 1-1"));
        Frames(2);
        ASSERT_NE(StoryManager::instance, nullptr);
        StoryManager::instance->Skip();
        Seconds(0.5f);
        ASSERT_NE(PlayerController::instance, nullptr);
        ASSERT_NE(FinishLevelZone::instance, nullptr);
    }

    PlayerController& Hero() { return *PlayerController::instance; }
    sb::Vec2 HeroAt() { return Hero().gameObject()->Position(); }
    // The velocity is cleared so that speed from an earlier fall or run does not carry the hero
    // off the new spot, and the two frames let the level react to it before the caller looks.
    void PlaceHero(sb::Vec2 at) {
        Hero().gameObject()->SetPosition(at);
        Hero().GetBody()->SetVelocity({0.0f, 0.0f});
        Frames(2);
    }
    void Key(const char* key, bool down) { world->input().InjectKey(key, down); }
    // The limit is game time, turned into whole frames of kDt. The condition is tested before each
    // frame and once more after the last, so one that already holds costs no frame and one that
    // comes true in the final frame still counts.
    template <class Done>
    bool SecondsUntil(float limit, Done done) {
        for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }
    sb::Vec2 ExitAt() { return FinishLevelZone::instance->gameObject()->Position(); }

    // Where the ground of the route lies under x: the top of the first solid thing a ray from
    // high above meets. The moving platform does not count; it is not always there.
    bool GroundAt(float x, float& top) {
        // A hit on a moving platform restarts the ray 0.6 below the point it struck: a platform
        // met at 5.0 sends the next ray from 4.4, down to whatever lies beneath. When nothing
        // solid is left above -1 the result is false and top keeps its old value.
        sb::Physics& physics = world->physics();
        const uint32_t ground = physics.LayerMask({"Ground"});
        float from = 16.0f;
        sb::RaycastHit hit;
        while (physics.Raycast({x, from}, {x, -1.0f}, ground, hit)) {
            if (!hit.collider->gameObject()->GetComponent<PlatformPath>()) {
                top = hit.point.y;
                return true;
            }
            from = hit.point.y - 0.6f;
        }
        return false;
    }
};

TEST_F(FirstLevelTest, TheExitOpensOnceTheEnemiesThatMustDieAreDeadAndFinishesTheLevel) {
    const std::vector<EnemyController*> enemies = world->FindComponents<EnemyController>();
    const float mustDie = FinishLevelZone::instance->enemyMustDieCount;
    EXPECT_GT(mustDie, 0.0f);
    EXPECT_LT(mustDie, static_cast<float>(enemies.size())) << "some enemies may be left alive";
    for (EnemyController* enemy : enemies) {
        EXPECT_LT(enemy->gameObject()->Position().x, ExitAt().x) << enemy->gameObject()->name;
    }

    // The closed exit lets nobody out.
    PlaceHero(ExitAt() + sb::Vec2{0.0f, 0.2f});
    Seconds(2.0f);
    EXPECT_EQ(world->SceneName(), "LVL 1-1");
    // The hero waits four units to the left of the exit, so the later step into it is a new
    // arrival at an exit already open.
    PlaceHero(ExitAt() - sb::Vec2{4.0f, -0.2f});

    int left = 0;
    for (EnemyController* enemy : enemies) {
        // Only the enemies flagged killToExit are struck, with far more damage than they need;
        // each of them must carry an AI_melee brain. The rest are counted, to show that the exit
        // opens with enemies still alive.
        if (enemy->killToExit) {
            enemy->gameObject()->GetComponent<AI_melee>()->GetDamage(100000.0f, nullptr);
        } else {
            ++left;
        }
    }
    ASSERT_GT(left, 0);
    EXPECT_EQ(FinishLevelZone::instance->enemyMustDieCount, 0.0f);
    ASSERT_TRUE(SecondsUntil(2.0f, [] { return FinishLevelZone::instance->canExit; }));
    PlaceHero(ExitAt() + sb::Vec2{0.0f, 0.2f});
    EXPECT_TRUE(SecondsUntil(5.0f, [&] { return world->SceneName() == "Menu_finishLVL"; }));
}

// The revive takes the first enabled checkpoint of the list, so the list runs from the exit
// back to the start.
TEST_F(FirstLevelTest, AFallBringsTheHeroBackAtTheFurthestCheckpointReached) {
    MainManager& controller = *MainManager::instance;
    ASSERT_EQ(controller.checkPoint.size(), 2u);
    // A copy is sorted, because the revive depends on the order of the controller's own list.
    // Going from left to right, the second death happens with both checkpoints enabled and must
    // pick the further one.
    std::vector<CheckPoint*> alongTheRoute = controller.checkPoint;
    std::sort(alongTheRoute.begin(), alongTheRoute.end(), [](CheckPoint* a, CheckPoint* b) {
        return a->gameObject()->Position().x < b->gameObject()->Position().x;
    });
    for (CheckPoint* checkpoint : alongTheRoute) {
        const sb::Vec2 at = checkpoint->gameObject()->Position();
        SCOPED_TRACE(at.x);
        PlaceHero(at + sb::Vec2{0.0f, 0.1f});
        ASSERT_TRUE(checkpoint->isEnabled);
        Hero().FallDeath();
        ASSERT_EQ(controller.state, MainManager::State::lose);
        ASSERT_TRUE(
            SecondsUntil(3.0f, [&] { return controller.state == MainManager::State::game; }));
        EXPECT_LT(sb::Distance(HeroAt(), at), 0.1f);
    }
}

TEST_F(FirstLevelTest, EveryGapOnTheRouteKillsTheHeroThatFallsIn) {
    struct Gap {
        float from, to, edge;
    };
    std::vector<Gap> gaps;
    float lastTop = 0.0f;
    const float end = ExitAt().x;
    // The route is sampled every 0.25. A miss within 0.3 of the gap's last miss widens that gap:
    // misses at 10, 10.25 and 10.5 make one gap from 10 to 10.5, while ground at 10.75 and a miss
    // at 11 open another. The edge is the height of the last ground before it.
    for (float x = HeroAt().x; x < end; x += 0.25f) {
        float top = 0.0f;
        if (GroundAt(x, top)) {
            lastTop = top;
        } else if (!gaps.empty() && gaps.back().to >= x - 0.3f) {
            gaps.back().to = x;
        } else {
            gaps.push_back({x, x, lastTop});
        }
    }
    ASSERT_EQ(gaps.size(), 2u);
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.from);
        EXPECT_GE(gap.to - gap.from, 2.0f) << "a gap the hero has to jump";
        // Each fall ends in the lose state, so every gap gets a new level; the gaps are plain
        // numbers and outlive the reload.
        Start();
        PlaceHero({(gap.from + gap.to) / 2.0f, gap.edge + 0.5f});
        EXPECT_TRUE(SecondsUntil(
            4.0f, [] { return MainManager::instance->state == MainManager::State::lose; }))
            << "the hero is still alive at " << HeroAt().y;
    }
}

TEST_F(FirstLevelTest, TheCorridorSawHurtsEvenAJumpingHeroUntilItsSwitchIsHit) {
    std::vector<TrapSwitch*> switches = world->FindComponents<TrapSwitch>();
    ASSERT_EQ(switches.size(), 1u);
    sb::Animator* saw = switches[0]->sawAnim.Get();
    ASSERT_NE(saw, nullptr);
    ASSERT_EQ(switches[0]->damageZone.size(), 1u);
    // The positions are copied out because the loop reloads the level on each pass and has to find
    // the switch anew.
    const float sawX = saw->gameObject()->Position().x;
    const float switchX = switches[0]->gameObject()->Position().x;
    EXPECT_LT(switchX, sawX) << "the switch comes first on the way";

    // The spinning pass is the control: the same run must cost health there, or an unhurt hero in
    // the second pass would prove nothing about the switch.
    for (bool switched : {false, true}) {
        SCOPED_TRACE(switched ? "switched off" : "spinning");
        Start();
        TrapSwitch* trap = world->FindComponents<TrapSwitch>()[0];
        if (switched) {
            // A strike of the hero's sword from just before the lever.
            PlaceHero({switchX - 0.9f, 5.1f});
            Key("Space", true);
            Frames(1);
            Key("Space", false);
            ASSERT_TRUE(SecondsUntil(1.5f, [&] { return trap->turned; }));
            EXPECT_FALSE(trap->sawAnim->enabled());
            Seconds(1.0f);
        }
        PlaceHero({switchX + 1.0f, 5.2f});
        const float health = Hero().health;
        Key("D", true);
        // Jumping all the way: the low ceiling keeps the hero in the saw's reach.
        ASSERT_TRUE(SecondsUntil(4.0f, [&] {
            // The condition also works the jump key, as it is called before every frame: down for
            // eight frames, up for eight, which gives a new press every sixteen.
            const bool down = static_cast<int>(world->clock.FrameCount()) % 16 < 8;
            Key("W", down);
            return HeroAt().x > sawX + 2.0f;
        }));
        Key("D", false);
        Key("W", false);
        Frames(2);
        if (switched) {
            EXPECT_EQ(Hero().health, health);
        } else {
            EXPECT_LT(Hero().health, health);
        }
    }
}

TEST_F(FirstLevelTest, TheSoulShrineReleasesItsSoulsToTheHeroWhenTouched) {
    sb::GameObject* shrine = world->Find("SoulShrine");
    ASSERT_NE(shrine, nullptr);
    // The souls are still inactive, so the search is told to include such objects; then only the
    // shrine's own children are kept.
    std::vector<Soul*> souls = world->FindComponents<Soul>(true);
    souls.erase(std::remove_if(souls.begin(), souls.end(),
                               [&](Soul* s) { return s->gameObject()->Parent() != shrine; }),
                souls.end());
    ASSERT_GE(souls.size(), 3u);
    for (Soul* soul : souls) {
        EXPECT_FALSE(soul->gameObject()->ActiveSelf()) << "kept until the shrine is touched";
    }
    PlaceHero(shrine->Position() + sb::Vec2{0.0f, 0.1f});
    Frames(2);
    for (Soul* soul : souls) {
        EXPECT_TRUE(soul->gameObject()->ActiveSelf());
    }
    // They rise and fly to the hero, who banks every one.
    const float before = DataManager::data.currSouls;
    Seconds(3.0f);
    for (Soul* soul : souls) {
        EXPECT_FALSE(soul->gameObject()->ActiveSelf());
    }
    // The balance was read after the release but before the flight, so the rise has to be exactly
    // one per soul.
    EXPECT_EQ(DataManager::data.currSouls, before + static_cast<float>(souls.size()));
}

}  // namespace
