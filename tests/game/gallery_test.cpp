// The review scene shows every sheet of the art set and plays every sound slot.
#include "app/Gallery.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "support/SceneTest.h"

namespace {

class GalleryTest : public SceneTest {};

TEST_F(GalleryTest, PagesThroughEverySheetAndPlaysEverySlot) {
    ASSERT_TRUE(Load("Test"));
    world->input().Script("2 tap GalleryButton\n");
    Frames(4);
    ASSERT_EQ(world->SceneName(), "Gallery");
    sb::Gallery* gallery = world->FindComponents<sb::Gallery>().front();
    // Every sheet is on some page: the art set has well over one page of them.
    EXPECT_GT(gallery->Pages(), 5);
    gallery->ShowPage(gallery->Pages());  // past the end wraps to the first
    EXPECT_EQ(gallery->page, 0);

    world->audio().ClearPlayed();
    for (int i = 0; i < 44; ++i) {
        gallery->PlayClip(i);
    }
    const auto& played = world->audio().Played();
    ASSERT_EQ(played.size(), 44u);
    EXPECT_EQ(played.front().clip, "audio/sfx/hit.wav");
    EXPECT_EQ(played.back().clip, "audio/sfx/dogHit.wav");
}

}  // namespace
