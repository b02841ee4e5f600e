// The runner on the arena: it paces between its borders through the hero, bites without breaking
// its stride, turns to an unseen blow, and stops for good at death.
#include <cmath>

#include "game/enemies/AI_runner.h"
#include "game/enemies/GroundArena.h"
#include "platform/render/Animator.h"

namespace {

class RunnerBrainTest : public GroundArena {
protected:
    void SetUp() override {
        GroundArena::SetUp();
        PlaceHero(-40.0f);
        Frames(2);
    }
};

TEST_F(RunnerBrainTest, ItRunsThroughTheHeroBitingOnTheWayAndNeverStopsToChase) {
    auto r = SpawnKind<AI_runner>("runner", 20.0f, -1.0f);  // paces from 15 to 25
    PlaceHero(17.0f);
    const float full = Hero()->health;
    Frames(1);
    EXPECT_EQ(r.brain->state, AI_runner::State::patrol);
    EXPECT_EQ(r.brain->stopLeft, 15.0f);
    EXPECT_EQ(r.brain->stopRight, 25.0f);

    ASSERT_TRUE(FramesUntil([&] { return r.brain->attacking; }, 240));
    EXPECT_EQ(sb::Log::Count("ATTACK"), 1);
    EXPECT_EQ(r.brain->state, AI_runner::State::attack);
    EXPECT_EQ(r.body()->moveDirection, -1.0f) << "bites on the run";
    EXPECT_EQ(r.brain->animator->speed, r.brain->data->attackSpeed_melee);
    const float biteX = r.X();
    ASSERT_TRUE(FramesUntil([&] { return !r.brain->attacking; }, 60));
    EXPECT_EQ(Hero()->health, full + r.brain->data->damage_melee);
    EXPECT_EQ(sb::Log::Count("FINISH ATTACK"), 1);
    EXPECT_EQ(r.brain->state, AI_runner::State::patrol);
    EXPECT_EQ(r.brain->animator->speed, 1.0f);
    EXPECT_LT(r.X(), biteX - 0.5f) << "kept running during the bite";

    // On to its left border past the hero, then back the other way: it never chased.
    ASSERT_TRUE(FramesUntil([&] { return r.body()->moveDirection > 0.0f; }, 240));
    EXPECT_NEAR(r.X(), 15.0f, 0.1f);
    EXPECT_EQ(sb::Log::Count("START_PATROL"), 1) << "one pacing routine from the start";
}

// A blow from behind turns it about after its delay only when the hero is out of its sight.
TEST_F(RunnerBrainTest, AnUnseenBlowFromBehindTurnsItAboutAfterItsDelay) {
    struct Case {
        float heroX;
        bool inSight;
    };
    for (const Case c : {Case{18.0f, false}, Case{22.0f, true}}) {
        SCOPED_TRACE(c.heroX);
        StartArena();
        PlaceHero(c.heroX);
        auto r = SpawnKind<AI_runner>("runner", 20.0f);  // faces right, as the hero does
        Frames(3);
        ASSERT_EQ(r.brain->isDetectRange, c.inSight);
        r.Hit(5.0f);
        EXPECT_EQ(r.brain->health, 15.0f);
        EXPECT_EQ(sb::Log::Count("START_TURNAROUND"), c.inSight ? 0 : 1);
        Seconds(r.brain->data->turnAroundDelay + 0.05f);  // still in its first pause
        EXPECT_EQ(r.object()->LocalScale().x < 0.0f, !c.inSight);
        EXPECT_EQ(sb::Log::Count("FINISH_TURNAROUND"), c.inSight ? 0 : 1);
    }
}

TEST_F(RunnerBrainTest, ItsDeathStopsThePacingForGood) {
    auto r = SpawnKind<AI_runner>("runner", 20.0f);
    Seconds(1.2f);  // running by now
    ASSERT_NE(r.body()->moveDirection, 0.0f);
    r.Hit(100.0f);
    EXPECT_EQ(r.brain->state, AI_runner::State::death);
    EXPECT_EQ(sb::Log::Count("STOP_ALL"), 1);
    EXPECT_FALSE(r.brain->enabled());
    EXPECT_EQ(Active("SoulSpawner").size(), 1u);
    const float x = r.X();
    Seconds(2.0f);
    EXPECT_EQ(r.X(), x);
    r.Hit(5.0f);
    EXPECT_EQ(sb::Log::Count("healthToDeath=20"), 1);
    EXPECT_EQ(sb::Log::Count("healthToDeath=0"), 0) << "a corpse takes no blows";
}

}  // namespace
