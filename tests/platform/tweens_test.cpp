/*
 * These tests start shakes and fades on objects in a small World, step it with Frame and read
 * positions and colours between steps. Tweens is called statically while the running tweens are
 * counted in the world's renderer, so the fixture makes its world the current one first. Time
 * moves only when a test calls Frame, which lets the expected values be worked out from the number
 * of steps.
 */
#include "platform/render/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class TweensTest : public ::testing::Test {
protected:
    // This runs before the test body, so the world is current before any object or tween exists.
    TweensTest() { SetCurrentWorld(&world_); }

    GameObject* MakeObject(Vec2 at = {}) {
        GameObject* o = world_.CreateObject("rig");
        o->SetLocalPosition(at);
        world_.Wake(o);
        return o;
    }

    World world_;
};

TEST_F(TweensTest, ShakeStaysWithinADecayingAmplitudeAndEndsExactlyAtRest) {
    const Vec2 rest{2.0f, 3.0f};
    const Vec2 amplitude{0.5f, 0.25f};
    GameObject* rig = MakeObject(rest);
    Tweens::ShakePosition(rig, amplitude, 1.0f);
    float largestEarly = 0.0f;
    float t = 0.0f;
    while (Tweens::IsTweening(rig)) {
        world_.Frame(kDt);
        t += kDt;
        Vec2 off = rig->LocalPosition() - rest;
        // Never beyond the amplitude left at this time (plus one target step of decay).
        float left = std::fmax(0.0f, 1.0f - t + 1.0f / Tweens::kShakeRate) + 1e-4f;
        // Halfway through, at t = 0.5, x may be off by about 0.25 and y by about 0.125, plus the
        // small allowance for one step.
        EXPECT_LE(std::fabs(off.x), amplitude.x * left) << "at " << t;
        EXPECT_LE(std::fabs(off.y), amplitude.y * left) << "at " << t;
        if (t < 0.3f) {
            largestEarly = std::fmax(largestEarly, std::fabs(off.x));
        }
        // Stops the loop if the shake never ends; without it a stuck tween would hang the test.
        ASSERT_LT(t, 1.1f);
    }
    // In the first 0.3 seconds the x amplitude is still at least 0.35, so a working shake has
    // ample room to pass 0.2.
    EXPECT_GT(largestEarly, 0.2f);  // it really shakes
    EXPECT_GT(t, 0.98f);
    EXPECT_EQ(rig->LocalPosition(), rest);
}

TEST_F(TweensTest, ANewShakeReplacesTheOldOneAroundTheSameRest) {
    const Vec2 rest{-1.0f, 0.5f};
    GameObject* rig = MakeObject(rest);
    // Each shake lasts 30 frames but is replaced after 7, while the object is off its rest
    // position. If a new shake took the current position as its rest, the object would drift a
    // little further each time.
    for (int shake = 0; shake < 5; ++shake) {
        Tweens::ShakePosition(rig, 0.4f, 0.5f);
        for (int i = 0; i < 7; ++i) {
            world_.Frame(kDt);
        }
        EXPECT_NE(rig->LocalPosition(), rest);
    }
    EXPECT_EQ(world_.renderer().tweens().Count(), 1);
    // The last shake has 23 frames left, so 40 are more than enough to finish it.
    for (int i = 0; i < 40; ++i) {
        world_.Frame(kDt);
    }
    EXPECT_EQ(rig->LocalPosition(), rest);

    // Killed halfway, and frozen while the game is paused: back at rest either way.
    Tweens::ShakePosition(rig, 0.4f, 0.5f);
    world_.Frame(kDt);
    world_.Frame(kDt);
    Vec2 shaken = rig->LocalPosition();
    world_.clock.timeScale = 0.0f;
    world_.Frame(kDt);
    EXPECT_EQ(rig->LocalPosition(), shaken);
    // Kill must restore the rest position by itself, since no frame runs between it and the check.
    Tweens::Kill(rig);
    EXPECT_EQ(rig->LocalPosition(), rest);
    EXPECT_FALSE(Tweens::IsTweening(rig));
}

TEST_F(TweensTest, FadeTakesEveryColourOfTheObjectToTheTargetAlpha) {
    GameObject* o = MakeObject();
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* image = o->AddComponent<Image>();
    auto* text = o->AddComponent<Text>();
    image->color.a = 0.5f;
    Tweens::FadeAlpha(o, 0.0f, 1.0f);
    // Thirty frames are half of the one-second fade. Each colour runs from its own starting alpha,
    // so the image goes from 0.5 to 0.25 while the other two go from 1 to 0.5.
    for (int i = 0; i < 30; ++i) {
        world_.Frame(kDt);
    }
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(image->color.a, 0.25f, 1e-3);
    EXPECT_NEAR(text->color.a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
    for (int i = 0; i < 40; ++i) {
        world_.Frame(kDt);
    }
    EXPECT_EQ(sprite->color.a, 0.0f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(text->color.a, 0.0f);
    EXPECT_FALSE(Tweens::IsTweening(o));

    // A new fade starts from where the colour is; a zero duration lands at once.
    Tweens::FadeAlpha(o, 1.0f, 2.0f);
    // After 0.5 of 2 seconds the alpha has risen from 0 to 0.25. The second fade starts there and
    // is half done after another 0.5 seconds, which gives 0.125.
    world_.Frame(0.5f);
    Tweens::FadeAlpha(o, 0.0f, 1.0f);
    world_.Frame(0.5f);
    EXPECT_NEAR(sprite->color.a, 0.125f, 1e-4);
    // With zero duration the colour is set inside the call, before any frame, and no tween is left
    // behind.
    Tweens::FadeAlpha(o, 0.8f, 0.0f);
    EXPECT_EQ(sprite->color.a, 0.8f);
    EXPECT_EQ(world_.renderer().tweens().Count(), 0);
}

TEST_F(TweensTest, ADestroyedObjectEndsItsTweens) {
    GameObject* o = MakeObject();
    o->AddComponent<SpriteRenderer>();
    // Two tweens of different kinds run on the object, so the count reaches zero only if
    // destroying it ends both.
    Tweens::ShakePosition(o, 1.0f, 1.0f);
    Tweens::FadeAlpha(o, 0.0f, 1.0f);
    world_.Destroy(o);
    world_.Frame(kDt);
    world_.Frame(kDt);
    EXPECT_EQ(world_.renderer().tweens().Count(), 0);
}

}  // namespace
}  // namespace sb
