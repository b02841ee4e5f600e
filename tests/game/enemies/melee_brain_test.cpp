// The melee brain on the arena: patrol, noticing and following the hero, the attack cycle that
// hurts the hero through the clip's strike frame, losing the hero, borders, a lost level.
#include <cmath>

#include "game/level/MainManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Tweens.h"
#include "support/ArenaTest.h"

namespace {

class MeleeBrainTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        PlaceHero(-40.0f);  // out of everyone's sight unless a test brings it closer
        Frames(2);
    }
    // A skeleton at x 20 facing left, attacking the hero, who stands in its reach.
    Enemy AttackingSkeleton() {
        Enemy e = Spawn("skeleton", 20.0f, -1.0f);
        Frames(1);
        PlaceHero(19.2f);
        Frames(2);
        return e;
    }
};

TEST_F(MeleeBrainTest, PatrolWalksToTheLeftEndAndBackPausingAtEachEnd) {
    Enemy e = Spawn("skeleton", 20.0f);  // patrol from 16 to 20, 1.6 m/s, pause 1.5 s
    Frames(1);
    EXPECT_EQ(e.brain->state, AI_melee::State::patrol);
    EXPECT_EQ(e.brain->leftPoint, 16.0f);
    EXPECT_EQ(e.brain->rightPoint, 20.0f);
    struct Check {
        float at;  // seconds after the first frame
        float x;
        float moveDirection;
    };
    const Check checks[] = {
        {1.0f, 20.0f, 0.0f},   // the first pause
        {3.0f, 17.6f, -1.0f},  // walking left
        {4.8f, 16.0f, 0.0f},   // resting at the left end
        {7.0f, 18.4f, 1.0f},   // walking back
        {8.8f, 20.0f, 0.0f},   // resting at home
    };
    float now = 0.0f;
    for (const Check& c : checks) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_NEAR(e.At().x, c.x, 0.12f) << "at " << c.at;
        EXPECT_EQ(e.body->moveDirection, c.moveDirection) << "at " << c.at;
        if (c.moveDirection != 0.0f) {
            EXPECT_EQ(std::signbit(e.object->LocalScale().x), c.moveDirection < 0)
                << "faces its way";
        }
    }
    EXPECT_TRUE(e.object->GetComponent<sb::Animator>()->GetBool("idle"));
}

TEST_F(MeleeBrainTest, TheHeroInItsSightIsFollowedThenLostThenTheEnemyGoesHome) {
    Enemy e = Spawn("skeleton", 5.0f, -1.0f);  // sight from 7.5 to -0.5 facing left
    Frames(1);
    PlaceHero(1.5f);
    Frames(2);
    EXPECT_TRUE(e.brain->isDetectRange);
    EXPECT_EQ(e.brain->state, AI_melee::State::follow);
    EXPECT_EQ(e.body->moveDirection, -1.0f);

    // The hero vanishes from its sight: it goes on as it was and then gives up.
    PlaceHero(-40.0f);
    Frames(2);
    EXPECT_FALSE(e.brain->isDetectRange);
    EXPECT_EQ(e.brain->state, AI_melee::State::follow);
    Seconds(e.brain->data->tryFindPlayerTime);
    EXPECT_EQ(e.brain->state, AI_melee::State::returnToPatrol);
    EXPECT_EQ(e.body->moveDirection, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(e.body->moveDirection, 1.0f) << "walks back after standing a second";
    Seconds(3.0f);
    EXPECT_EQ(e.brain->state, AI_melee::State::patrol);
    EXPECT_NEAR(e.At().x, 5.0f, 0.1f);
}

TEST_F(MeleeBrainTest, FollowingOvershootsTheHeroForAWhileBeforeTurning) {
    Enemy e = Spawn("skeleton", 4.0f, -1.0f);
    Frames(1);
    // The hero hangs above the enemy's sensors, so nothing but its x matters.
    HeroObject()->GetComponent<sb::Rigidbody>()->SetKinematic(true);
    HeroObject()->SetPosition({2.0f, 8.0f});
    e.brain->SetDetectRange(true);
    Seconds(1.3f);  // passes x 2 after 1.25 s at 1.6 m/s
    Seconds(0.4f);
    EXPECT_LT(e.At().x, 1.6f) << "still walking left after passing the hero";
    EXPECT_EQ(e.body->moveDirection, -1.0f);
    Seconds(0.4f);
    EXPECT_EQ(e.body->moveDirection, 1.0f) << "followed again, now to the right";
    EXPECT_GT(e.object->LocalScale().x, 0.0f);
}

TEST_F(MeleeBrainTest, TheAttackCycleHurtsTheHeroAtTheStrikeFrameAndRepeats) {
    Enemy e = Spawn("skeleton", 20.0f, -1.0f);
    Frames(1);
    PlaceHero(19.2f);  // in its reach
    const float full = Hero()->health;
    const float damage = e.brain->data->damage_melee;  // -10
    Frames(2);
    EXPECT_EQ(e.brain->state, AI_melee::State::attack);
    EXPECT_TRUE(e.brain->attacking);
    EXPECT_EQ(e.brain->playerToHit, Hero());
    EXPECT_EQ(e.brain->animator->speed, e.brain->data->attackSpeed_melee);
    EXPECT_EQ(Hero()->health, full) << "not before the strike frame";
    Seconds(0.3f);
    EXPECT_EQ(Hero()->health, full + damage);
    Seconds(0.3f);
    EXPECT_FALSE(e.brain->attacking) << "the clip ended with FinishAttack";
    EXPECT_EQ(e.brain->animator->speed, 1.0f);
    EXPECT_EQ(e.body->moveDirection, 0.0f) << "stands between attacks";
    Seconds(e.brain->data->attackInterval);
    EXPECT_EQ(e.brain->state, AI_melee::State::attack);
    Seconds(0.3f);
    EXPECT_EQ(Hero()->health, full + 2 * damage);
}

TEST_F(MeleeBrainTest, AHeroThatLeavesBeforeTheStrikeFrameIsNotHurtAndIsFollowed) {
    Enemy e = AttackingSkeleton();
    ASSERT_EQ(e.brain->state, AI_melee::State::attack);
    const float full = Hero()->health;
    PlaceHero(16.5f);  // still in sight, out of reach
    Frames(2);
    EXPECT_EQ(e.brain->playerToHit, nullptr);
    Seconds(0.6f);
    EXPECT_EQ(Hero()->health, full);
    EXPECT_FALSE(e.brain->attacking);
    Seconds(0.5f);
    EXPECT_EQ(e.brain->state, AI_melee::State::follow);
    EXPECT_EQ(e.body->moveDirection, -1.0f);
}

TEST_F(MeleeBrainTest, AnEnemyThatAppearsWithTheHeroInSightComesForIt) {
    PlaceHero(0.0f);
    Seconds(0.5f);
    // Its sensors meet the hero in the physics step before its first frame.
    Enemy e = Spawn("skeleton", 2.5f, -1.0f);
    Frames(2);
    EXPECT_TRUE(e.brain->isDetectRange);
    EXPECT_EQ(e.brain->state, AI_melee::State::follow);
    EXPECT_EQ(e.body->moveDirection, -1.0f);
}

TEST_F(MeleeBrainTest, StrayingPastABorderSendsItHomeButNotInTheMiddleOfAnAttack) {
    Enemy e = Spawn("skeleton", 10.0f, -1.0f);
    Frames(1);
    e.brain->stopLeft = 8.0f;
    e.brain->SetState(AI_melee::State::attack);
    // Walking past the border while the attack plays.
    e.object->SetPosition({7.9f, e.At().y});
    Frames(1);
    EXPECT_EQ(e.brain->state, AI_melee::State::attack);
    Seconds(0.6f);  // the attack ends; the next frame starts for home
    EXPECT_EQ(e.brain->state, AI_melee::State::returnToPatrol);
    Seconds(1.2f);
    EXPECT_EQ(e.body->moveDirection, 1.0f);
    Seconds(2.0f);
    EXPECT_EQ(e.brain->state, AI_melee::State::patrol);
    EXPECT_NEAR(e.At().x, 10.0f, 0.1f);
}

TEST_F(MeleeBrainTest, WhileTheLevelIsLostTheSensorsAreSilentAndAnEndingAttackGoesHome) {
    Enemy e = Spawn("skeleton", 20.0f, -1.0f);
    Frames(1);
    MainManager::instance->state = MainManager::State::lose;
    PlaceHero(19.2f);
    Frames(3);
    EXPECT_FALSE(e.brain->isDetectRange);
    EXPECT_EQ(e.brain->playerToHit, nullptr);
    EXPECT_EQ(e.brain->state, AI_melee::State::patrol);
    PlaceHero(-40.0f);
    Frames(3);
    EXPECT_EQ(e.brain->state, AI_melee::State::patrol) << "leaving is not told either";

    MainManager::instance->state = MainManager::State::game;
    PlaceHero(19.2f);
    Frames(2);
    ASSERT_EQ(e.brain->state, AI_melee::State::attack);
    MainManager::instance->state = MainManager::State::lose;
    Seconds(0.6f);
    EXPECT_EQ(e.brain->state, AI_melee::State::returnToPatrol);
}

TEST_F(MeleeBrainTest, SensorsPassOnlyTheHerosHurtBoxAndOnlyToTheirOwnKindOfBrain) {
    Enemy e = Spawn("skeleton", 20.0f);
    Frames(1);
    Detector* detect = nullptr;
    Detector* hit = nullptr;
    for (const auto& child : e.object->Children()) {
        Detector* d = child->GetComponent<Detector>();
        if (d && d->colliderType == Detector::ColliderType::detectbox) {
            detect = d;
        } else if (d && d->colliderType == Detector::ColliderType::hitbox) {
            hit = d;
        }
    }
    ASSERT_TRUE(detect && hit);
    sb::Contact ground;
    ground.otherTag = "Ground";
    detect->OnTriggerEnter(ground);
    hit->OnTriggerEnter(ground);
    sb::Contact hero;
    hero.other = HeroHurtbox();
    hero.otherTag = "player_hurtbox";
    e.hurtbox->OnTriggerEnter(hero);
    EXPECT_FALSE(e.brain->isDetectRange);
    EXPECT_EQ(e.brain->playerToHit, nullptr);
    EXPECT_EQ(e.brain->state, AI_melee::State::patrol);

    // A sensor authored for another kind of brain reaches nothing, and says so once.
    detect->type = Detector::Type::harpy;
    detect->OnTriggerEnter(hero);
    detect->OnTriggerExit(hero);
    EXPECT_FALSE(e.brain->isDetectRange);
    EXPECT_EQ(sb::Log::Count("Detector on Skeleton: no harpy brain on its parent"), 1);
    detect->type = Detector::Type::melee;
    detect->OnTriggerEnter(hero);
    EXPECT_EQ(e.brain->state, AI_melee::State::follow);
}

TEST_F(MeleeBrainTest, AWalkingEnemyPassesThroughTheHeroWithoutPushing) {
    PlaceHero(10.0f);
    Frames(2);
    const float heroX = HeroObject()->Position().x;
    Enemy e = Spawn("skeleton", 13.0f, -1.0f);
    Frames(1);
    // The body alone, walking left, its sensors and brain out of the way.
    e.brain->SetEnabled(false);
    e.brain->StopAllRoutines();
    for (const auto& child : e.object->Children()) {
        child->SetActive(false);
    }
    e.body->WalkLeft();
    Seconds(4.0f);
    EXPECT_LT(e.At().x, heroX - 2.0f);
    EXPECT_NEAR(HeroObject()->Position().x, heroX, 0.01f);
    EXPECT_NEAR(e.At().y, 0.0f, 0.05f) << "on the ground all the way";
}

TEST_F(MeleeBrainTest, AStrongAttackShakesTheCameraWhetherOrNotTheHeroIsInReach) {
    Enemy e = Spawn("zombie", 20.0f, -1.0f);
    ASSERT_TRUE(e.brain->data->shakeCameraOnAttack);
    Frames(1);
    // The shakes move the camera's rig, so following never smooths them away.
    sb::GameObject* rig = world->FindWithTag("MainCamera")->Parent();
    e.brain->HitPlayer();
    EXPECT_TRUE(sb::Tweens::IsTweening(rig));
}

// Half a second after an attack ends with the hero out of reach, and not sooner, the enemy
// goes after it again.
TEST_F(MeleeBrainTest, AfterAnAttackWithTheHeroOutOfReachItFollowsHalfASecondLater) {
    Enemy e = AttackingSkeleton();
    ASSERT_EQ(e.brain->state, AI_melee::State::attack);
    PlaceHero(16.5f);  // still in sight, out of reach
    ASSERT_TRUE(FramesUntil([&] { return !e.brain->attacking; }, 60));
    Seconds(0.45f);
    EXPECT_EQ(e.brain->state, AI_melee::State::attack);
    EXPECT_EQ(e.body->moveDirection, 0.0f);
    Seconds(0.1f);
    EXPECT_EQ(e.brain->state, AI_melee::State::follow);
    EXPECT_EQ(e.body->moveDirection, -1.0f);
}

// Coming back into reach during an attack starts the attack over: its strike frame comes
// again from the start instead of landing on time.
TEST_F(MeleeBrainTest, ReenteringTheReachDuringAnAttackStartsTheAttackOver) {
    Enemy e = AttackingSkeleton();
    ASSERT_EQ(e.brain->state, AI_melee::State::attack);
    const float full = Hero()->health;
    PlaceHero(16.5f);
    Frames(3);
    ASSERT_EQ(e.brain->playerToHit, nullptr);
    PlaceHero(19.2f);  // back about 0.08 s into the attack, before its strike at 0.2 s
    Frames(2);
    ASSERT_EQ(e.brain->playerToHit, Hero());
    Seconds(0.12f);  // past the first strike frame
    EXPECT_EQ(Hero()->health, full) << "the first swing went on instead of starting over";
    Seconds(0.2f);
    EXPECT_EQ(Hero()->health, full + e.brain->data->damage_melee);
}

// Past a border by its margin of 0.2 the enemy starts home; short of it, it goes on.
TEST_F(MeleeBrainTest, ABorderCountsFromTwoTenthsInsideIt) {
    struct Case {
        const char* what;
        float rightOffset;  // the right border from the enemy
        float leftOffset;   // the left border from the enemy
        bool home;
    };
    const Case cases[] = {
        {"0.25 inside the right border", 0.25f, -5.0f, false},
        {"0.15 inside the right border", 0.15f, -5.0f, true},
        {"0.25 inside the left border", 5.0f, -0.25f, false},
        {"0.15 inside the left border", 5.0f, -0.15f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy e = Spawn("skeleton", 20.0f);
        Frames(1);
        ASSERT_EQ(e.brain->state, AI_melee::State::patrol);
        e.brain->stopRight = e.At().x + c.rightOffset;
        e.brain->stopLeft = e.At().x + c.leftOffset;
        Frames(1);
        EXPECT_EQ(e.brain->state == AI_melee::State::returnToPatrol, c.home);
        world->Destroy(e.object);
        Frames(1);
    }
}

}  // namespace
