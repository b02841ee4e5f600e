// The playground's moving platform: the hero rides it as its child, exactly along, and its
// pushes are slowed while it rides.
#include <cmath>

#include "game/HeroScene.h"

namespace {

class MovingPlatformTest : public HeroScene {
protected:
    sb::GameObject* Platform() { return world->Find("MovingPlatform"); }
};

TEST_F(MovingPlatformTest, TheHeroRidesAlongAndIsLetGoWhenItJumpsOff) {
    ASSERT_NE(Platform(), nullptr);
    PlaceHero({Platform()->Position().x, 3.4f});
    ASSERT_TRUE(FramesUntil([&] { return HeroObject().Parent() == Platform(); }, 60));
    ASSERT_TRUE(FramesUntil([&] { return Hero().grounded && Hero().state == State::idle; }, 60));
    Frames(5);
    const float offset = HeroAt().x - Platform()->Position().x;
    const float platformBefore = Platform()->Position().x;
    Frames(60);
    EXPECT_GT(std::abs(Platform()->Position().x - platformBefore), 0.5f) << "the platform moves";
    EXPECT_NEAR(HeroAt().x - Platform()->Position().x, offset, 0.02f);
    EXPECT_TRUE(Hero().grounded);

    // A push while riding moves at 0.3 of its speed.
    Hero().GetPunch(5.0f, 0.2f, 1.0f);
    Frames(3);
    EXPECT_NEAR(Hero().GetBody()->Velocity().x, 1.5f, 1e-4f);
    Seconds(0.3f);

    TapKey("W");
    ASSERT_TRUE(FramesUntil([&] { return HeroObject().Parent() == nullptr; }, 60));
    EXPECT_EQ(Hero().state, State::jump);
}

}  // namespace
