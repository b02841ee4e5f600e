// The built-in player finishes levels on its own: the real first level through the command
// line's own loop, judged by the save file it leaves, and a course of every obstacle kind
// built for it here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "app/App.h"
#include "app/AppOptions.h"
#include "app/Bot.h"
#include "game/data/DataManager.h"
#include "game/data/SaveCodec.h"
#include "game/world/TrapSwitch.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "support/FixtureScenes.h"
#include "support/SceneTest.h"
#include "support/TextLines.h"

namespace {

Data ReadSave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    Data data;
    std::string error;
    EXPECT_TRUE(DecodeSave(bytes, data, error)) << path << ": " << error;
    return data;
}

// soulblink --headless --scene "LVL 1-1" --bot --data-dir D --trace
TEST(BotFirstLevel, PlaysFromTheStoryToTheExitAndSavesTheResult) {
    TempDir data;
    sb::AppOptions options;
    options.scene = "LVL 1-1";
    options.headless = true;
    options.bot = true;
    options.dataDir = data.path().string();
    options.trace = true;
    sb::Log::StartCapture();
    const int status = sb::RunApp(options);
    sb::SetCurrentWorld(nullptr);
    sb::Log::SetTrace(false);
    const std::vector<std::string> log = sb::Log::Captured();
    sb::Log::StopCapture();

    ASSERT_EQ(status, 0) << testing::PrintToString(log);
    EXPECT_NE(std::find(log.begin(), log.end(), "scene Menu_finishLVL"), log.end());
    const Data saved = ReadSave(data.File("data.bin"));
    EXPECT_GE(saved.maxLVL, 1.0f);
    EXPECT_GT(saved.currKills, 0.0f);
    EXPECT_GT(saved.currSouls, 0.0f);
    EXPECT_EQ(saved.prewSceneName, "LVL 1-1");
}

class BotCourse : public SceneTest {
protected:
    // Plays the fixture scene with the bot until it is done or `seconds` of game pass.
    sb::Bot::Outcome Play(const std::string& scene, float seconds) {
        fixtures =
            std::make_unique<FixtureScenes>(*library, registry, std::vector<std::string>{scene});
        world->SetContent(fixtures.get());
        EXPECT_TRUE(Load(scene));
        EXPECT_EQ(fixtures->report.Errors(), 0);
        sb::Bot bot(*world);
        const int frames = static_cast<int>(seconds / kDt);
        for (int i = 0; i < frames && bot.outcome() == sb::Bot::Outcome::playing; ++i) {
            bot.Think();
            world->Frame(kDt);
            if (world->SceneName() == scene) {
                for (TrapSwitch* lever : world->FindComponents<TrapSwitch>(true)) {
                    sawStopped = sawStopped || lever->turned;
                }
            }
        }
        return bot.outcome();
    }

    std::unique_ptr<FixtureScenes> fixtures;
    bool sawStopped = false;
};

// A gap, a wall-slip climb, two enemies the exit waits for, a pit crossed on a moving platform
// and a saw stopped by its lever before the door.
TEST_F(BotCourse, KillsWhatTheExitWaitsForClimbsCrossesAndStopsTheSaw) {
    ASSERT_EQ(Play("BotCourse", 240.0f), sb::Bot::Outcome::finished)
        << testing::PrintToString(sb::Log::Captured());
    EXPECT_EQ(world->SceneName(), "Menu_finishLVL");
    EXPECT_GE(DataManager::data.currKills, 2.0f);
    EXPECT_GT(DataManager::data.currSouls, 0.0f);
    EXPECT_TRUE(sawStopped);
    EXPECT_TRUE(AnyLineHas(sb::Log::Captured(), "bot: hunting an enemy"));
}

// The hero starts past the bell that raises the bridge over the pit before the exit: with no
// jump across, it goes back and walks into the bell.
TEST_F(BotCourse, GoesBackToRingTheBellThatRaisesTheBridge) {
    ASSERT_EQ(Play("BotBell", 60.0f), sb::Bot::Outcome::finished)
        << testing::PrintToString(sb::Log::Captured());
    EXPECT_TRUE(AnyLineHas(sb::Log::Captured(), "bot: the bell at x=8.0 rang"));
}

}  // namespace
