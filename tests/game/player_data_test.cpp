// The hero's tuning record: the game's own file, and the faults a hand-edited one can have.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/player/PlayerDataLoader.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kPlayerFile = fs::path(SB_CONTENT_DIR) / "player.json";

// Reads the file afresh on each call, so a case can edit its copy without touching the next one's.
// A missing or malformed file makes json::parse throw, which fails the test at once.
json GameRecord() {
    std::ifstream in(kPlayerFile);
    return json::parse(in);
}

struct Loaded {
    bool ok = false;
    PlayerData data;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Puts the text in a real file called player.json, the name the messages are searched for. The
// unnamed ofstream closes at the end of its statement, so the whole text is in the file before the
// loader opens it.
Loaded LoadText(const std::string& text) {
    TempDir dir;
    const std::string path = dir.File("player.json");
    std::ofstream(path) << text;
    Loaded l;
    l.data.speed = -1.0f;  // a marker: a failed load leaves the record alone
    l.ok = LoadPlayerData(path, l.data, l.errors, l.warnings);
    return l;
}

TEST(PlayerDataLoader, TheGamesRecordLoadsCleanlyWithPlayableValues) {
    PlayerData data;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    ASSERT_TRUE(LoadPlayerData(kPlayerFile, data, errors, warnings));
    EXPECT_TRUE(warnings.empty());
    EXPECT_GT(data.speed, 0.0f);
    EXPECT_GT(data.maxFallSpeed, 0.0f);
    EXPECT_GT(data.jumpForce, 0.0f);
    EXPECT_FLOAT_EQ(data.bloodColor.a, 1.0f);
}

TEST(PlayerDataLoader, FaultsNameTheFileAndTheKeyAndKeepTheRecord) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"missing key", [](json& j) { j.erase("speed"); }, "key 'speed': missing"},
        {"wrong type", [](json& j) { j["jumpForce"] = "high"; },
         "key 'jumpForce': expected a number, found string"},
        {"negative", [](json& j) { j["maxFallSpeed"] = -3; },
         "key 'maxFallSpeed': expected a number of 0 or more"},
        {"zero speed of the attack clips", [](json& j) { j["attackSpeed"] = 0; },
         "key 'attackSpeed': expected a number above 0"},
        {"colour out of range", [](json& j) { j["bloodColor"]["g"] = 2; },
         "key 'bloodColor.g': expected a value from 0 to 1"},
        {"colour part missing", [](json& j) { j["bloodColor"].erase("a"); },
         "key 'bloodColor': missing 'a'"},
    };
    // Each case spoils one thing in an otherwise good record, so exactly one error is due; a
    // second would mean that one fault sets off another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json j = GameRecord();
        c.edit(j);
        Loaded l = LoadText(j.dump());
        EXPECT_FALSE(l.ok);
        ASSERT_EQ(l.errors.size(), 1u);
        // The folder in front of the file name is a temporary one, so the search covers only the
        // part from player.json on.
        EXPECT_NE(l.errors[0].find("player.json: " + std::string(c.message)), std::string::npos)
            << l.errors[0];
        EXPECT_EQ(l.data.speed, -1.0f);
    }
}

TEST(PlayerDataLoader, BrokenFilesAndUnknownKeys) {
    // The stray word stands on the third line of the text, counted from 1, and that is the line
    // the message must give.
    Loaded syntax = LoadText("{\n  \"speed\": 7,\n  oops\n}");
    EXPECT_FALSE(syntax.ok);
    ASSERT_EQ(syntax.errors.size(), 1u);
    EXPECT_NE(syntax.errors[0].find("not valid JSON at line 3"), std::string::npos)
        << syntax.errors[0];

    // Valid JSON, but with a list at the top: the parser accepts it, so the loader's own check has
    // to refuse it.
    Loaded list = LoadText("[1, 2]");
    EXPECT_FALSE(list.ok);
    EXPECT_NE(list.errors[0].find("expected a JSON object"), std::string::npos);

    json j = GameRecord();
    j["jumpHeight"] = 3;
    Loaded extra = LoadText(j.dump());
    EXPECT_TRUE(extra.ok);
    ASSERT_EQ(extra.warnings.size(), 1u);
    EXPECT_NE(extra.warnings[0].find("key 'jumpHeight': unknown key is ignored"),
              std::string::npos);

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    PlayerData data;
    EXPECT_FALSE(LoadPlayerData("/no/such/player.json", data, errors, warnings));
    // at(0) checks the index, so an empty list fails the test instead of being read past its end.
    EXPECT_NE(errors.at(0).find("/no/such/player.json: cannot open the file"), std::string::npos);
}

}  // namespace
