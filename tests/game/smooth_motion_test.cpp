// Physics steps at 50 Hz while the screen draws at 60, 90 or 120 Hz: a running hero must move
// across the screen by the same amount every frame, and the camera must glide with it, instead
// of standing still on the frames that have no step.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/player/CameraController.h"
#include "platform/physics/Rigidbody.h"
#include "support/ArenaTest.h"

namespace {

// Notes where each frame shows the hero (after the bodies are placed for drawing) and where the
// rules of that frame saw it.
class DrawnProbe : public sb::Component {
public:
    const char* TypeName() const override { return "DrawnProbe"; }
    void Update() override {
        if (PlayerController::instance) {
            rulesX.push_back(PlayerController::instance->gameObject()->Position().x);
        }
    }
    void LateUpdate() override {
        if (PlayerController::instance) {
            heroX.push_back(PlayerController::instance->gameObject()->Position().x);
        }
    }
    std::vector<float> heroX;
    std::vector<float> rulesX;
};

class SmoothMotionTest : public ArenaTest {
protected:
    // How far each frame moved on from the one before.
    static std::vector<float> Steps(const std::vector<float>& xs) {
        std::vector<float> d;
        for (size_t i = 1; i < xs.size(); ++i) {
            d.push_back(xs[i] - xs[i - 1]);
        }
        return d;
    }
    static void ExpectSteady(const std::vector<float>& steps, float expected, const char* what) {
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NEAR(steps[i], expected, 0.08f * expected) << what << " frame " << i;
        }
    }
};

TEST_F(SmoothMotionTest, ARunningHeroAdvancesSteadilyOnScreenAtSixtyAndOneHundredTwentyHertz) {
    for (const float hz : {60.0f, 120.0f}) {
        SCOPED_TRACE(hz);
        StartArena();
        sb::GameObject* probeObject = world->CreateObject("probe");
        auto* probe = probeObject->AddComponent<DrawnProbe>();
        world->Wake(probeObject);
        const float dt = 1.0f / hz;
        Key("D", true);
        for (int i = 0; i < int(hz * 2.0f); ++i) {  // up to speed, the camera caught up
            world->Frame(dt);
        }
        probe->heroX.clear();
        probe->rulesX.clear();
        std::vector<float> cameraX;
        const float speed = PlayerController::instance->GetBody()->Velocity().x;
        ASSERT_GT(speed, 1.0f);
        for (int i = 0; i < int(hz * 0.5f); ++i) {
            world->Frame(dt);
            cameraX.push_back(CameraController::instance->gameObject()->Position().x);
        }
        ASSERT_EQ(probe->heroX.size(), cameraX.size());
        ExpectSteady(Steps(probe->heroX), speed * dt, "hero");
        ExpectSteady(Steps(cameraX), speed * dt, "camera");
        // On screen: the hero's place relative to the camera holds still while both run.
        std::vector<float> onScreen;
        for (size_t i = 0; i < cameraX.size(); ++i) {
            onScreen.push_back(probe->heroX[i] - cameraX[i]);
        }
        const auto [low, high] = std::minmax_element(onScreen.begin(), onScreen.end());
        EXPECT_LT(*high - *low, 0.1f * speed * dt);
        // The rules see the physics pose: it moves by whole steps of 1/50 s, or not at all.
        for (const float step : Steps(probe->rulesX)) {
            const float steps = step / (speed * sb::World::kFixedStep);
            EXPECT_NEAR(steps, std::round(steps), 0.05f) << step;
        }
        Key("D", false);
    }
}

}  // namespace
