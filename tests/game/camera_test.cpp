// The level camera on the playground: the follow with its look-ahead, the follow gate, the
// shakes of the rig and their developer keys.
#include "game/HeroScene.h"
#include "game/player/CameraController.h"
#include "platform/render/Tweens.h"

namespace {

// Steps the real playground scene and compares the camera's local position with the hero's
// position plus the look-ahead offsets. The tests write smoothing factors straight onto the live
// controller, move the hero by keys or by placing it, and run whole frames. Camera and rig are
// read separately: the follow moves the camera object, while a shake moves its parent, so either
// can be shown still while the other moves.
class CameraTest : public HeroScene {
protected:
    CameraController& Cam() { return *CameraController::instance; }
    sb::Vec2 CamAt() { return Cam().gameObject()->LocalPosition(); }
    sb::GameObject* Rig() { return Cam().gameObject()->Parent(); }
    void TearDown() override {
        // The flag is static and one test closes it, so without this a later test in the same
        // process would begin with a camera that does not follow.
        MainManager::camFollow = true;
        HeroScene::TearDown();
    }
};

TEST_F(CameraTest, FullSmoothingSnapsToTheLookAheadAndTurningMovesItByTwiceTheOffset) {
    ASSERT_NE(CameraController::instance, nullptr);
    Cam().sensX = 1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(CamAt().x, HeroAt().x + Cam().offsetX);
    Key("A", true);
    Frames(1);
    Key("A", false);
    Frames(4);  // standing again: drawn where the physics has it
    EXPECT_EQ(Hero().viewDirection, -1);
    // The view direction has flipped, so the aim went from the hero plus offsetX to the hero minus
    // offsetX, which is twice the offset on screen.
    EXPECT_FLOAT_EQ(CamAt().x, HeroAt().x - Cam().offsetX);
}

TEST_F(CameraTest, SmoothingGlidesEachFrameByItsFactorAndZeroHoldsStill) {
    Cam().sensX = 0.25f;
    Frames(1);
    // Camera and aim are both read before the frame, so the expected value holds only while the
    // hero stands still. With a gap of 4 and a factor of 0.25 the camera moves 1 and leaves 3.
    const float before = CamAt().x;
    const float aim = HeroAt().x + Cam().offsetX;
    Frames(1);
    EXPECT_NEAR(CamAt().x, before + (aim - before) * 0.25f, 1e-4f);
    Cam().sensX = 0.0f;
    const float held = CamAt().x;
    Key("D", true);
    Frames(30);
    EXPECT_EQ(CamAt().x, held);
}

// The vertical factor is the climbing one while the hero is above the camera.
TEST_F(CameraTest, ClimbingAndFallingUseTheirOwnFactors) {
    Cam().sensY_up = 1.0f;
    Cam().sensY_down = 0.0f;
    PlaceHero({8.0f, 12.0f});  // one frame, with the hero above the camera
    EXPECT_NEAR(CamAt().y, HeroAt().y + Cam().offsetY, 1e-4f);
    // The climbing factor of 1 has just put the camera on its aim, so from here the falling hero
    // pulls the aim below it and only the falling factor applies.
    const float high = CamAt().y;
    ASSERT_TRUE(FramesUntil([&] { return Hero().grounded; }, 120));
    EXPECT_EQ(CamAt().y, high) << "falling below the camera with a factor of 0 moves nothing";
}

TEST_F(CameraTest, AClosedFollowGateHoldsTheCameraButShakesStillPlay) {
    MainManager::camFollow = false;
    const sb::Vec2 held = CamAt();
    Key("D", true);
    Frames(30);
    EXPECT_EQ(CamAt(), held);
    ASSERT_NE(Rig(), nullptr);
    // Shows the rig at rest first, so the tween seen below can only come from the shake call.
    EXPECT_FALSE(sb::Tweens::IsTweening(Rig()));
    Cam().PlaySuperShake();
    EXPECT_TRUE(sb::Tweens::IsTweening(Rig()));
    EXPECT_EQ(CamAt(), held) << "the rig shakes, not the camera";
}

TEST_F(CameraTest, TheDigitKeysShakeTheRigForTheirOwnTimes) {
    struct Case {
        const char* key;
        float CameraController::*time;
    };
    // Each key is paired with the controller field that holds its shake's length, so the wait
    // below follows the tuning instead of repeating its numbers.
    for (const Case& c : {Case{"1", &CameraController::enemyHitTime},
                          Case{"2", &CameraController::enemyCritTime}}) {
        SCOPED_TRACE(c.key);
        TapKey(c.key);
        EXPECT_TRUE(sb::Tweens::IsTweening(Rig()));
        // The extra 0.05 s lets the tween finish; a shake still running would also be mistaken for
        // the next key's.
        Seconds(Cam().*c.time + 0.05f);
        EXPECT_FALSE(sb::Tweens::IsTweening(Rig()));
        EXPECT_EQ(Rig()->LocalPosition(), (sb::Vec2{0.0f, 0.0f})) << "a shake ends where it began";
    }
}

}  // namespace
