// The enemy tuning records: what a record file may hold, and how its faults are told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/enemies/EnemyDataLibrary.h"
#include "game/enemies/EnemyDataLoader.h"
#include "platform/content/ContentDir.h"

namespace {

// Writes small JSON texts to a scratch file, loads them as enemy tuning and checks the record, the
// errors and the warnings that come back. A fault must fail the load and leave the caller's record
// as it was, while an unknown key only adds a warning. The last test goes through the library
// instead, which caches records by file and hands out shared pointers to the same record.
class EnemyDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the test's name, so tests of this fixture running side by side do not
        // overwrite each other's file.
        dir =
            std::filesystem::temp_directory_path() / (std::string("sb_enemy_data_") + info->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path path = dir / "kind.json";
        // The temporary stream closes at the end of this statement, so the text is fully on disk
        // before a loader opens it. Each call replaces the file's earlier contents.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path dir;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

TEST_F(EnemyDataTest, AGoodRecordLoadsAndLeavesTheRestAtTheirDefaults) {
    EnemyData data;
    ASSERT_TRUE(LoadEnemyData(Write(R"({"health": 25, "damage_melee": -4, "frontBlock": true,
        "bloodColor": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 1}, "projectileName": "Arrow"})"),
                              data, errors, warnings));
    EXPECT_EQ(data.health, 25.0f);
    EXPECT_EQ(data.damage_melee, -4.0f);
    EXPECT_TRUE(data.frontBlock);
    EXPECT_EQ(data.bloodColor, (sb::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(data.projectileName, "Arrow");
    // The text does not mention this key, so the value is the record's own default.
    EXPECT_EQ(data.runMultiplier, 1.0f);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(EnemyDataTest, EachFaultNamesTheFileAndTheKeyAndLeavesTheRecordAlone) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each text carries a single fault, and a valid health where health is not the subject, so the
    // first error must be about that fault. Limits are tried at the edge where it matters: a
    // health of 0 is already refused, as the number must be above 0.
    const Case cases[] = {
        {R"({"moveSpeed": 2})", "key 'health': missing"},
        {R"({"health": 0})", "key 'health': expected a number above 0, found 0"},
        {R"({"health": 5, "damage_melee": 3})",
         "key 'damage_melee': a health change of the hero must be 0 or negative, found 3"},
        {R"({"health": 5, "patrolPause": -1})", "key 'patrolPause': expected 0 or more, found -1"},
        {R"({"health": 5, "moveSpeed": "fast"})",
         "key 'moveSpeed': expected a number, found string"},
        {R"({"health": 5, "backBlock": 1})",
         "key 'backBlock': expected true or false, found number"},
        {R"({"health": 5, "bloodColor": {"r": 2, "g": 0, "b": 0, "a": 1}})",
         "key 'bloodColor.r': expected a value from 0 to 1"},
        {R"({"health": 5, "bloodColor": {"r": 1, "g": 0, "b": 0}})",
         "key 'bloodColor': missing 'a'"},
        {R"([1, 2])", "expected a JSON object of enemy tuning"},
        {R"({"health": 5,)", "not valid JSON at line 1"},
    };
    for (const Case& c : cases) {
        // The lists outlive a load and the checks read the first error, so a message left from the
        // row before would be judged in place of this one.
        errors.clear();
        EnemyData data;
        // A value that none of the texts contains: a loader that stored the 5 before finding the
        // fault would be caught by the last check of the loop.
        data.health = 99.0f;
        const std::filesystem::path path = Write(c.text);
        EXPECT_FALSE(LoadEnemyData(path, data, errors, warnings)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the message begins with the path.
        EXPECT_EQ(errors[0].rfind(path.string() + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
        EXPECT_EQ(data.health, 99.0f);
    }
    EXPECT_FALSE(
        LoadEnemyData(dir / "none.json", *std::make_unique<EnemyData>(), errors, warnings));
    // The last row's error is still in the list, so the newest message is the one to read.
    EXPECT_NE(errors.back().find("cannot open the file"), std::string::npos);
}

TEST_F(EnemyDataTest, UnknownKeysAreOnlyWarnedAbout) {
    EnemyData data;
    EXPECT_TRUE(LoadEnemyData(Write(R"({"health": 5, "healht": 6})"), data, errors, warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("key 'healht': unknown key is ignored"), std::string::npos);
}

TEST_F(EnemyDataTest, TheLibraryHandsOutOneSharedRecordPerFileAndNoneForABrokenOne) {
    const EnemyData* skeleton = EnemyDataLibrary::Find("enemies/skeleton.json");
    ASSERT_NE(skeleton, nullptr);
    // The pointers are compared, not the contents: a second lookup must give the very same record,
    // so changing it would reach every enemy that uses it.
    EXPECT_EQ(EnemyDataLibrary::Find("enemies/skeleton.json"), skeleton);
    std::string error;
    EXPECT_EQ(EnemyDataLibrary::Find("enemies/no_such_kind.json", &error), nullptr);
    EXPECT_NE(error.find("no_such_kind.json: cannot open the file"), std::string::npos) << error;
}

}  // namespace
