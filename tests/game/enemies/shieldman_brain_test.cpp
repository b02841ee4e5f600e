// The shieldman on the arena: blows on its shield are blocked and provoke a charge, a blow from
// behind wounds it and turns it, a hero that slips past is looked for, a charge past a border
// ends in a walk home, and its death drops the shield.
#include <cmath>

#include "game/enemies/AI_shieldman.h"
#include "game/enemies/GroundArena.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace {

using State = AI_shieldman::State;

class ShieldmanBrainTest : public GroundArena {
protected:
    void SetUp() override {
        GroundArena::SetUp();
        PlaceHero(-40.0f);
        Frames(2);
    }
    float ChargeSpeed(const Kind<AI_shieldman>& s) {
        return s.brain->data->moveSpeed * s.brain->data->runMultiplier;
    }
};

TEST_F(ShieldmanBrainTest, ABlowOnTheShieldIsBlockedAndProvokesACharge) {
    auto s = SpawnKind<AI_shieldman>("shieldman", 20.0f, -1.0f);  // faces the hero
    Frames(1);
    ASSERT_EQ(s.brain->state, State::patrol);
    // The hero hangs behind the shieldman's sight, facing it: a blow from the front.
    HeroObject()->GetComponent<sb::Rigidbody>()->SetKinematic(true);
    HeroObject()->SetPosition({30.0f, 6.0f});
    Frames(1);
    s.Hit(10.0f);
    EXPECT_EQ(s.brain->health, s.brain->data->health) << "blocked";
    EXPECT_EQ(Played(DataManager::setting.clip_shield), 1);
    EXPECT_EQ(Played(DataManager::setting.clip_hit), 0);
    auto numbers = Active("DamageText");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->Child(0)->Child(0)->GetComponent<sb::Text>()->text, "BLOCK");
    EXPECT_EQ(sb::Log::Count("healthToDeath=50"), 0) << "no health line";
    EXPECT_EQ(s.brain->state, State::attack);
    EXPECT_TRUE(s.brain->attacking);
    EXPECT_EQ(sb::Log::Count("START_RUNATTACK"), 1);
    Seconds(0.45f);
    EXPECT_EQ(s.body()->moveDirection, 0.0f) << "half a second before the charge";
    Seconds(0.1f);
    EXPECT_EQ(s.body()->moveDirection, s.brain->data->runMultiplier) << "runs at the hero";
    const float x = s.X();
    Seconds(0.5f);
    EXPECT_NEAR(s.X() - x, 0.5f * ChargeSpeed(s), 0.15f);

    // Another blow on the shield while charging changes nothing.
    s.Hit(10.0f);
    EXPECT_EQ(sb::Log::Count("START_RUNATTACK"), 1);
}

// Struck from behind (no block from there): it takes the blow and, not seeing the hero, stops
// and turns round after its delay.
TEST_F(ShieldmanBrainTest, ABlowFromBehindWoundsItAndAnUnseenOneTurnsIt) {
    auto s = SpawnKind<AI_shieldman>("shieldman", 20.0f);  // faces right, as the hero does
    Frames(1);
    PlaceHero(18.0f);
    Frames(2);
    ASSERT_FALSE(s.brain->isDetectRange);
    s.Hit(10.0f);
    EXPECT_EQ(s.brain->health, 40.0f);
    EXPECT_EQ(Played(DataManager::setting.clip_hit), 1);
    EXPECT_FALSE(s.body()->isPush) << "a shieldman is never pushed back";
    EXPECT_EQ(sb::Log::Count("START_TURNAROUND"), 1);
    Seconds(s.brain->data->turnAroundDelay + 0.05f);
    EXPECT_EQ(sb::Log::Count("FINISH_TURNAROUND"), 1);
    EXPECT_LT(s.object()->LocalScale().x, 0.0f);
    // Turned to the hero, it sees it and charges.
    Frames(2);
    EXPECT_EQ(s.brain->state, State::attack);
}

// A hero that jumps over the charge leaves its sight: half a second later it stops, turns and
// stands looking, until the hero is in sight again.
TEST_F(ShieldmanBrainTest, AHeroThatSlipsPastTheChargeIsLookedFor) {
    auto s = SpawnKind<AI_shieldman>("shieldman", 20.0f, -1.0f);
    Frames(1);
    PlaceHero(16.0f);
    Frames(2);
    ASSERT_EQ(s.brain->state, State::attack);
    Seconds(0.6f);
    ASSERT_LT(s.body()->moveDirection, 0.0f);
    PlaceHero(24.0f);  // behind it now
    Frames(2);
    EXPECT_EQ(sb::Log::Count("START_FindPlayerAfterDelay"), 1);
    EXPECT_EQ(s.brain->state, State::attack) << "charges on meanwhile";
    Seconds(0.5f);
    EXPECT_EQ(sb::Log::Count("FINISH_FindPlayerAfterDelay"), 1);
    EXPECT_EQ(s.brain->state, State::tryFindPlayer);
    EXPECT_FALSE(s.brain->attacking);
    EXPECT_EQ(s.body()->moveDirection, 0.0f);
    Seconds(s.brain->data->turnAroundDelay + 0.05f);
    EXPECT_GT(s.object()->LocalScale().x, 0.0f) << "turned to look behind";
    Seconds(1.0f);
    EXPECT_EQ(s.brain->state, State::tryFindPlayer) << "stands looking";
    EXPECT_EQ(s.body()->moveDirection, 0.0f);
    PlaceHero(s.X() + 3.0f);
    Frames(2);
    EXPECT_EQ(s.brain->state, State::attack) << "and finds the hero";
}

TEST_F(ShieldmanBrainTest, AChargePastABorderEndsAndItWalksHomeOnce) {
    auto s = SpawnKind<AI_shieldman>("shieldman", 20.0f, -1.0f);  // left border at 11
    Frames(1);
    s.brain->SetState(State::attack);
    ASSERT_TRUE(FramesUntil([&] { return s.brain->state == State::returnToPatrol; }, 600));
    EXPECT_FALSE(s.brain->attacking);
    EXPECT_LE(s.X(), s.brain->stopLeft + AI_shieldman::kBorderMargin + 0.1f);
    EXPECT_EQ(s.body()->moveDirection, 0.0f);
    Seconds(1.9f);
    EXPECT_EQ(s.body()->moveDirection, 0.0f) << "stands two seconds";
    Seconds(0.2f);
    EXPECT_EQ(s.body()->moveDirection, 1.0f) << "walks home";
    EXPECT_EQ(sb::Log::Count("START_RETURN"), 1) << "the frames out of bounds did not restart it";
    ASSERT_TRUE(FramesUntil([&] { return s.brain->state == State::patrol; }, 900));
    EXPECT_EQ(sb::Log::Count("FINISH_RETURN"), 1);
    EXPECT_NEAR(s.X(), 20.0f, 0.1f);
}

TEST_F(ShieldmanBrainTest, ItsDeathHidesItsPartsAndDropsTheShield) {
    auto s = SpawnKind<AI_shieldman>("shieldman", 20.0f);
    Frames(1);
    PlaceHero(18.0f);
    Frames(2);
    s.Hit(100.0f);
    EXPECT_EQ(s.brain->state, State::death);
    sb::GameObject* shield = s.object()->Child(AI_shieldman::kDeathShieldChild);
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->ActiveSelf()) << "not before the fall shows it";
    Seconds(0.5f);
    EXPECT_TRUE(shield->ActiveSelf());
    for (int i = 0; i < s.object()->ChildCount(); ++i) {
        if (i != AI_shieldman::kDeathShieldChild) {
            EXPECT_FALSE(s.object()->Child(i)->ActiveSelf()) << "child " << i;
        }
    }
}

}  // namespace
