// The level checks of --validate on small fixture levels built from the real templates: each
// shows one mistake a level author makes, and a sound level passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/LevelContentCheck.h"
#include "platform/content/ContentDir.h"
#include "support/FixtureScenes.h"
#include "support/SceneTest.h"
#include "support/TextLines.h"

namespace {

// Check builds a scene in a scratch world of its own and returns the lines the level check wrote,
// one for each fault. An empty result therefore means a sound level.
class LevelCheckTest : public SceneTest {
protected:
    // Builds the fixture scene level_checks/<name> without waking it and checks it.
    std::vector<std::string> Check(const std::string& name) {
        const std::string scene = "level_checks/" + name;
        fixtures =
            std::make_unique<FixtureScenes>(*library, registry, std::vector<std::string>{scene});
        sb::World scratch;
        fixtures->BuildScene(scratch, fixtures->SceneIndex(scene));
        // The fixture itself must build without errors, so that a fault reported afterwards comes
        // from the level check and not from a broken scene file.
        EXPECT_EQ(fixtures->report.Errors(), 0) << Joined(fixtures->report.Lines());
        std::vector<std::string> lines;
        // The file name given here is the one the messages begin with, which is why the expected
        // texts can say "NoCheckpoint.json: ...".
        const int faults = CheckBuiltLevel(scratch, name + ".json", sb::ContentDir(), lines);
        EXPECT_EQ(faults, static_cast<int>(lines.size()));
        return lines;
    }

    std::unique_ptr<FixtureScenes> fixtures;
};

// Each fixture holds a single mistake, so a second line would mean that one mistake is reported
// twice or sets off another check.
TEST_F(LevelCheckTest, EachMistakeIsNamedWithItsFileAndPlace) {
    struct Case {
        const char* scene;
        const char* says;  // a piece of the one fault expected
    };
    const Case cases[] = {
        {"NoCheckpoint", "NoCheckpoint.json: MainManager.checkPoint: no checkpoint"},
        {"CheckpointsFromTheStart",
         "checkPoint[1]: \"CheckPoint\" at (30.0, 0.0) is nearer the exit"},
        {"CheckpointNotListed", "the checkpoint \"Forgotten\" at (10.0, 0.0) is not listed"},
        {"ExitNeverOpens", "no enemy must die (killToExit): it can never open"},
        {"SpawnerOfNothing", "enemyToSpawn \"skelton\" names no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::vector<std::string> lines = Check(c.scene);
        // Stops the test before lines[0] is read from an empty list.
        ASSERT_EQ(lines.size(), 1u) << Joined(lines);
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the line begins with "error: ".
        EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
    }
}

TEST_F(LevelCheckTest, ASoundLevelPasses) {
    EXPECT_TRUE(Check("Sound").empty());
}

// The map check reads the map file directly, so no world is built. Its message counts layers and
// objects from zero: objects[1] is the second object, while the id is the map's own number for it.
TEST_F(LevelCheckTest, AMapObjectWithoutATemplateIsAFault) {
    std::vector<std::string> lines;
    EXPECT_EQ(CheckLevelMap(SB_TEST_DIR "/fixtures", "levels/object_without_template.tmj", lines),
              1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("levels/object_without_template.tmj: layers[0].objects[1] (id 2): "
                            "\"Skeleton\" names no template"),
              std::string::npos)
        << lines[0];
}

}  // namespace
