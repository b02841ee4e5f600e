// Pictures come and go with the scenes that draw them: a level's art is let go when the menu
// loads, and the full-screen story pages when the story closes, so memory stays at what the
// scene on screen needs however long the game runs.
#include "game/level/StoryManager.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace {

class TextureReleaseTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(world->renderer().OpenOffscreen(1280, 720));
    }
    int Loaded() { return world->renderer().Stats().texturesLoaded; }
};

TEST_F(TextureReleaseTest, ASceneKeepsOnlyThePicturesItDraws) {
    ASSERT_TRUE(Load("Menu"));
    Frames(3);
    const int menu = Loaded();
    ASSERT_GT(menu, 0);
    ASSERT_TRUE(Load("LVL 1-2"));
    Frames(3);
    const int level = Loaded();
    ASSERT_GT(level, menu);
    ASSERT_TRUE(Load("Menu"));
    Frames(3);
    EXPECT_EQ(Loaded(), menu);
}

TEST_F(TextureReleaseTest, TheStoryPagesGoWhenTheStoryCloses) {
    ASSERT_TRUE(Load("LVL 1-1"));  // a first start opens with the story
    Frames(5);
    ASSERT_NE(StoryManager::instance, nullptr);
    const int during = Loaded();
    StoryManager::instance->Skip();
    Frames(3);
    EXPECT_LT(Loaded(), during);
}

}  // namespace
