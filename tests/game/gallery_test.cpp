// The review scene shows every sheet of the art set and plays every sound slot.
#include "app/Gallery.h"

#include <map>
#include <set>

#include "app/MachinePreview.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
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

TEST_F(GalleryTest, TheLastPageShowsEveryEnemyAndBossThroughItsMachine) {
    ASSERT_TRUE(Load("Gallery"));
    Frames(2);
    sb::Gallery* gallery = world->FindComponents<sb::Gallery>().front();
    gallery->ShowPage(gallery->MachinePage());
    std::map<sb::MachinePreview*, std::set<std::string>> seen;
    std::set<std::string> calls;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Frames(1);
        for (sb::MachinePreview* preview : world->FindComponents<sb::MachinePreview>()) {
            if (!preview->CurrentState().empty()) {
                seen[preview].insert(preview->CurrentState());
                calls.insert(preview->LastCall());
            }
        }
    }
    // The ten enemy kinds, the skeleton and the zombie, and the six bosses.
    ASSERT_EQ(seen.size(), 18u);
    for (const auto& [preview, states] : seen) {
        const sb::AnimatorController* machine =
            preview->gameObject()->GetComponent<sb::Animator>()->Controller();
        SCOPED_TRACE(machine->name);
        EXPECT_EQ(states.size(), machine->states.size());
    }
    for (const char* call : {"FinishAttack", "FinishCast", "Teleport", "SummonSkeletons",
                             "EnableDeathShield", "StartMove"}) {
        EXPECT_TRUE(calls.count(call)) << call;
    }
    // Every call the clips make lands on the preview, none in the log as unheard.
    for (const std::string& line : sb::Log::Captured()) {
        EXPECT_EQ(line.find("no call named"), std::string::npos) << line;
    }
}

}  // namespace
