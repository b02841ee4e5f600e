// The walking trap on the arena: it walks its stretch in steps that its walk clip times, turns
// its picture at each end, and its spikes hurt the hero it walks into.
#include <cmath>

#include "game/enemies/AI_walkTrap.h"
#include "game/enemies/EnemyData.h"
#include "platform/render/Animator.h"
#include "support/ArenaTest.h"

namespace {

class WalkingTrapTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        PlaceHero(-40.0f);
        Frames(2);
    }
    AI_walkTrap* Trap(float x) {
        sb::GameObject* o = world->Instantiate("walking_trap", {x, 0.0f});
        return o ? o->GetComponent<AI_walkTrap>() : nullptr;
    }
};

TEST_F(WalkingTrapTest, ItStepsToTheLeftEndAndBackOnlyWhileItsClipLiftsAFoot) {
    AI_walkTrap* trap = Trap(20.0f);  // walks from 20 to 14
    ASSERT_NE(trap, nullptr);
    const sb::GameObject& o = *trap->gameObject();
    EXPECT_EQ(trap->leftPoint, 14.0f);
    EXPECT_EQ(trap->rightPoint, 20.0f);
    Seconds(trap->data->patrolPause - 0.1f);
    EXPECT_EQ(o.Position().x, 20.0f) << "the first pause";
    Seconds(0.2f);
    EXPECT_EQ(trap->moveDirection, -1.0f);
    EXPECT_LT(o.LocalScale().x, 0.0f) << "its picture turned to the left";

    // Its feet set the pace: it moves in some frames and stands in others, and nowhere faster
    // than its speed.
    int moving = 0;
    int standing = 0;
    for (int i = 0; i < 60; ++i) {
        const float before = o.Position().x;
        Frames(1);
        const float step = before - o.Position().x;
        EXPECT_LE(step, trap->data->moveSpeed * kDt + 1e-4f);
        (step > 0.0f ? moving : standing) += 1;
    }
    EXPECT_GT(moving, 15);
    EXPECT_GT(standing, 15);

    ASSERT_TRUE(FramesUntil([&] { return trap->moveDirection == 0.0f; }, 900));
    EXPECT_NEAR(o.Position().x, 14.0f, 0.1f);
    EXPECT_FALSE(trap->isMove);
    EXPECT_TRUE(trap->animator->GetBool("idle"));
    ASSERT_TRUE(FramesUntil([&] { return trap->moveDirection > 0.0f; }, 300));
    EXPECT_GT(o.LocalScale().x, 0.0f) << "turned back";
    ASSERT_TRUE(FramesUntil([&] { return trap->moveDirection == 0.0f; }, 900));
    EXPECT_NEAR(o.Position().x, 20.0f, 0.1f);
}

TEST_F(WalkingTrapTest, WithoutItsClipsStepsItStandsAtTheStartOfItsFirstLegForEver) {
    AI_walkTrap* trap = Trap(20.0f);
    trap->animator->SetEnabled(false);
    Seconds(5.0f);
    EXPECT_EQ(trap->moveDirection, -1.0f);
    EXPECT_EQ(trap->gameObject()->Position().x, 20.0f);
}

TEST_F(WalkingTrapTest, ItsSpikesHurtTheHeroItWalksInto) {
    AI_walkTrap* trap = Trap(20.0f);
    PlaceHero(17.5f);
    const float full = Hero()->health;
    Frames(2);
    EXPECT_EQ(Hero()->health, full) << "out of reach";
    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 600));
    EXPECT_EQ(Hero()->health, full - 20.0f);
    EXPECT_GT(trap->gameObject()->Position().x, 17.5f);
}

}  // namespace
