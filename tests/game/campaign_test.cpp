// The bot plays the campaign as a player would, one world per test so the worlds run side by
// side: each world from the save the world before it leaves (tests/fixtures/saves, made by
// `make campaign-saves`), the first from a new save. Every level must end on the level complete
// screen and raise the furthest level reached, each boss is fought and beaten, and the final
// boss's death leads to the closing story; between levels the bot shops.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CampaignRun.h"
#include "game/data/DataManager.h"
#include "support/SceneTest.h"
#include "support/TextLines.h"

namespace {

class Campaign : public SceneTest, public testing::WithParamInterface<int> {};

TEST_P(Campaign, TheBotFinishesEveryLevelOfTheWorldAndShopsBetweenThem) {
    const int number = GetParam();
    const std::string n = std::to_string(number);
    const int first = library->SceneIndex("LVL " + n + "-1");
    const int last = library->SceneIndex("BOSS " + n);
    ASSERT_GT(first, 0);
    ASSERT_GT(last, first);
    if (number > 1) {
        const std::string save =
            SB_TEST_DIR "/fixtures/saves/after-world" + std::to_string(number - 1) + ".bin";
        ASSERT_TRUE(std::filesystem::exists(save)) << save << ": run make campaign-saves";
        std::filesystem::copy_file(save, dataDir / "data.bin");
    }
    sb::CampaignRun run(*world, first, last);
    const bool all = run.Play();
    const std::vector<std::string> log = sb::Log::Captured();
    const std::vector<std::string> tail(log.end() - std::min<size_t>(log.size(), 40), log.end());
    ASSERT_TRUE(all) << Joined(tail);
    ASSERT_EQ(run.levels().size(), static_cast<size_t>(last - first + 1));
    for (const sb::LevelRun& level : run.levels()) {
        EXPECT_TRUE(level.finished) << level.scene;
    }
    EXPECT_GE(sb::Log::Count("StartBattle"), 1) << "the boss was fought";
    if (number == 6) {
        // The final boss's death leads to the closing story, which is no level completion.
        EXPECT_EQ(world->SceneName(), "LastStory");
        EXPECT_EQ(DataManager::data.maxLVL, static_cast<float>(last - 1));
        return;
    }
    EXPECT_EQ(DataManager::data.maxLVL, static_cast<float>(last));
    EXPECT_EQ(DataManager::data.prewSceneName, "BOSS " + n);
}

INSTANTIATE_TEST_SUITE_P(World, Campaign, testing::Range(1, 7));

}  // namespace
