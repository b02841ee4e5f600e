// The hero's movement on the playground, driven through the HUD's keys and buttons: jumps, the
// run hand-over between directions, the fall and slip clamps, several fingers at once.
#include <algorithm>

#include "game/HeroScene.h"
#include "game/data/DataManager.h"

namespace {

class HeroMovementTest : public HeroScene {
protected:
    int Jumps() { return Plays(DataManager::setting.clip_playerJump); }
};

TEST_F(HeroMovementTest, ThreeJumpPressesFromStandingGiveTwoJumps) {
    ASSERT_TRUE(Hero().grounded);
    TapKey("W");
    ASSERT_TRUE(FramesUntil([&] { return !Hero().grounded; }, 30));
    Frames(10);
    TapKey("W");
    EXPECT_EQ(Hero().state, State::jump);
    Frames(10);
    const float before = Velocity().y;
    TapKey("W");
    EXPECT_EQ(Jumps(), 2);
    EXPECT_EQ(Hero().jumpCount, 2);
    EXPECT_LT(Velocity().y, before) << "the third press must not lift the hero again";
    // Landing gives the jumps back.
    ASSERT_TRUE(FramesUntil([&] { return Hero().grounded; }, 200));
    EXPECT_EQ(Hero().jumpCount, 0);
    EXPECT_EQ(Hero().state, State::idle);
}

TEST_F(HeroMovementTest, RunningOffAnEdgeLeavesExactlyTwoAirJumps) {
    PlaceHero({18.0f, 3.0f});
    Key("D", true);
    ASSERT_TRUE(FramesUntil([&] { return !Hero().grounded; }, 60));
    Key("D", false);
    Frames(2);
    EXPECT_EQ(Hero().state, State::fly);
    for (int press = 0; press < 3; ++press) {
        TapKey("W");
        Frames(12);
    }
    EXPECT_EQ(Jumps(), 2);
}

TEST_F(HeroMovementTest, HoldingRightThenLeftThenLettingGoOfRightRunsLeft) {
    Key("D", true);
    Frames(5);
    EXPECT_EQ(Hero().state, State::run);
    EXPECT_EQ(Hero().runDirection, 1);
    Key("A", true);
    Frames(2);
    Key("D", false);
    Frames(10);
    EXPECT_EQ(Hero().state, State::run);
    EXPECT_EQ(Hero().runDirection, -1);
    EXPECT_EQ(Hero().viewDirection, -1);
    EXPECT_LT(HeroObject().LocalScale().x, 0.0f);
    EXPECT_LT(Velocity().x, 0.0f);
    Key("A", false);
    Frames(2);
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_EQ(Hero().runDirection, 0);
    EXPECT_EQ(Velocity().x, 0.0f);
}

// One finger holds run while another taps jump; lifting the jump finger keeps the run.
TEST_F(HeroMovementTest, OneFingerRunsWhileAnotherJumps) {
    Touch(1, Hud().runRightButton, true);
    Frames(5);
    Touch(2, Hud().jumpButton, true);
    Frames(2);
    Touch(2, Hud().jumpButton, false);
    Frames(5);
    EXPECT_EQ(Jumps(), 1);
    EXPECT_EQ(Hero().runDirection, 1);
    EXPECT_GT(Velocity().x, 0.0f);
    EXPECT_GT(Velocity().y, 0.0f);
    Touch(1, Hud().runRightButton, false);
    Frames(2);
    EXPECT_EQ(Hero().runDirection, 0);
}

TEST_F(HeroMovementTest, AFallNeverGoesFasterThanTheLimit) {
    PlaceHero({10.0f, 14.0f});
    float fastest = 0.0f;
    for (int i = 0; i < 120 && !Hero().grounded; ++i) {
        Frames(1);
        ASSERT_GE(Velocity().y, -Hero().data.maxFallSpeed - 1e-4f) << "frame " << i;
        fastest = std::min(fastest, Velocity().y);
    }
    EXPECT_FLOAT_EQ(fastest, -Hero().data.maxFallSpeed) << "the fall must reach the limit";
    EXPECT_TRUE(Hero().grounded);
}

// In the air beside the slip wall, pushing against it: the hero slips down slowly.
TEST_F(HeroMovementTest, ASlipAgainstTheWallSlidesDownAtMostAtTheSlipSpeed) {
    PlaceHero({34.6f, 7.0f});
    Key("D", true);
    ASSERT_TRUE(FramesUntil([&] { return Hero().state == State::slip; }, 60));
    EXPECT_TRUE(Hero().walled);
    EXPECT_EQ(Hero().jumpCount, 0);
    const float startY = HeroAt().y;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_GE(Velocity().y, -PlayerController::kSlipSpeed - 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(Hero().state, State::slip);
    // Gravity still acts within each physics step; in free fall a second would take 14 m.
    EXPECT_LT(HeroAt().y, startY);
    EXPECT_GT(HeroAt().y, startY - 1.0f);
    // A slip gives both jumps back.
    TapKey("W");
    EXPECT_EQ(Hero().state, State::jump);
    EXPECT_EQ(Hero().jumpCount, 1);
}

// The playground's step by the exit is three tiles high: one jump falls short, two clear it.
TEST_F(HeroMovementTest, ADoubleJumpClearsThreeTilesAndASingleOneDoesNot) {
    struct Case {
        int jumps;
        bool onTop;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.jumps);
        PlaceHero({63.0f, 3.0f});
        ASSERT_TRUE(FramesUntil([&] { return Hero().grounded; }, 30));
        Key("D", true);
        TapKey("W");
        if (c.jumps == 2) {
            Frames(18);  // near the top of the first jump
            TapKey("W");
        }
        Frames(60);
        Key("D", false);
        ASSERT_TRUE(FramesUntil([&] { return Hero().grounded && Velocity().y == 0.0f; }, 120));
        EXPECT_EQ(HeroAt().y > 5.9f, c.onTop) << HeroAt().x << ", " << HeroAt().y;
    }
}

}  // namespace
