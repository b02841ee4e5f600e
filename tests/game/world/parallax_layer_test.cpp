// Background layers drift by their share of the camera's move.
#include "game/world/ParallaxLayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "support/SceneTest.h"

namespace {

// Moves a tagged main camera by (8, 2) and checks that a layer moves by that amount times its
// follow value, separately on x and y. Each case gets a new world, so an earlier camera or layer
// cannot affect it.
class ParallaxLayerTest : public SceneTest {};

TEST_F(ParallaxLayerTest, ALayerMakesItsShareOfTheCameraMoveOnEachAxis) {
    struct Case {
        sb::Vec2 follow;
        sb::Vec2 expected;
    };
    for (const Case& c : {Case{{0.0f, 0.0f}, {3.0f, 1.0f}}, Case{{0.25f, 1.0f}, {5.0f, 3.0f}},
                          Case{{1.0f, 1.0f}, {11.0f, 3.0f}}}) {
        SCOPED_TRACE(c.follow.x);
        NewWorld();
        sb::GameObject* camera = world->CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({10.0f, 5.0f});
        camera->AddComponent<sb::Camera>();
        world->Wake(camera);
        sb::GameObject* layer = world->CreateObject("Hills");
        layer->SetPosition({3.0f, 1.0f});
        // follow is set before Wake, and the first frame must leave the layer where it was placed.
        // With follow (0.25, 1) it then goes to 3 + 8 * 0.25 = 5 and 1 + 2 * 1 = 3.
        layer->AddComponent<ParallaxLayer>()->follow = c.follow;
        world->Wake(layer);
        Frames(1);
        EXPECT_EQ(layer->Position(), (sb::Vec2{3.0f, 1.0f})) << "placed as authored at the start";
        camera->SetPosition({18.0f, 7.0f});
        Frames(1);
        EXPECT_NEAR(layer->Position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(layer->Position().y, c.expected.y, 1e-4f);
    }
}

}  // namespace
