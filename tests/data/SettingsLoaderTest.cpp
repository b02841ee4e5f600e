/*
 * Tests LoadSettings in two ways: against the settings.json that the game ships, whose tables must
 * also make sense as game balance, and against damaged copies of it. The fixture parses the
 * shipped file for each test, a case edits its own copy of that JSON, and Write puts the result
 * into a temporary directory for the loader to read. A fault must give exactly one error that
 * starts with the path, and must leave the caller's Settings as it was. An unknown key only gives
 * a warning.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/SettingsLoader.h"
#include "support/TextLines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSettingsFile = fs::path(SB_CONTENT_DIR) / "settings.json";

TEST(SettingsLoader, TheGamesSettingsLoadCleanly) {
    Settings settings;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    ASSERT_TRUE(LoadSettings(kSettingsFile, settings, errors, warnings)) << Joined(errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_TRUE(warnings.empty()) << Joined(warnings);

    EXPECT_GT(settings.startSoulCount, 0);
    EXPECT_GE(settings.revivesMaxCount, 1);
    for (const Settings::PriceTable* prices :
         {&settings.price_damage, &settings.price_hp, &settings.price_blinkCD,
          &settings.price_ultaCD, &settings.price_ultaDamage, &settings.price_critChance,
          &settings.price_critDamage}) {
        // A positive first price and an order that never falls together make the whole table
        // positive; equal neighbours are allowed.
        EXPECT_GT(prices->front(), 0);
        EXPECT_TRUE(std::is_sorted(prices->begin(), prices->end()));
    }
    // Upgrades make the hero stronger: bigger numbers, shorter cooldowns.
    for (const Settings::ValueTable* rising :
         {&settings.value_damage, &settings.value_hp, &settings.value_ultaDamage,
          &settings.value_critChance, &settings.value_critDamage}) {
        EXPECT_TRUE(std::is_sorted(rising->begin(), rising->end()));
        // Sorting alone would accept a flat table, so the two ends are compared as well.
        EXPECT_LT(rising->front(), rising->back());
    }
    for (const Settings::ValueTable* falling : {&settings.value_blinkCD, &settings.value_ultaCD}) {
        // Reverse iterators turn the check round: a cooldown may not rise from one entry to the
        // next. The last entry is then the smallest, so testing it against 0 covers the table.
        EXPECT_TRUE(std::is_sorted(falling->rbegin(), falling->rend()));
        EXPECT_GT(falling->back(), 0);
    }
    // The table was checked for rising order above, so its last entry bounds the others.
    EXPECT_LE(settings.value_critChance.back(), 100);

    // The count and both ends pin the slot list, so adding or dropping a slot means changing this
    // number.
    ASSERT_EQ(Settings::ClipSlots().size(), 47u);
    EXPECT_STREQ(Settings::ClipSlots().front().name, "clip_hit");
    EXPECT_STREQ(Settings::ClipSlots().back().name, "clip_orbHit");
    for (const Settings::ClipSlot& slot : Settings::ClipSlots()) {
        const std::string name = slot.name;
        // substr(5) drops the prefix clip_, so clip_hit must point at audio/sfx/hit.wav. slot.path
        // is a pointer to a Settings member, applied here to the loaded object.
        EXPECT_EQ(settings.*slot.path, "audio/sfx/" + name.substr(5) + ".wav");
    }
}

class SettingsLoaderFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, which then holds the new directory's name.
        std::string pattern = (fs::temp_directory_path() / "soulblink-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::ifstream in(kSettingsFile);
        good_ = json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& text) {
        const fs::path path = dir_ / "settings.json";
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before the loader opens the path. The file name is fixed, so each call
        // overwrites the text of the one before.
        std::ofstream(path) << text;
        return path;
    }

    fs::path dir_;
    json good_;
};

TEST_F(SettingsLoaderFaults, EachFaultNamesTheFileAndTheKey) {
    struct Case {
        const char* name;
        // Takes the JSON by value: a case can erase or change keys, and good_ stays whole for the
        // next one.
        std::function<std::string(json)> text;
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        {"bad JSON",
         [](json) { return std::string("{\n  \"startSoulCount\": 50,,\n}"); },
         {"not valid JSON at line 2"}},
        {"not an object",
         [](json) { return std::string("[1, 2]"); },
         {"expected a JSON object", "found array"}},
        {"number given as text",
         [](json j) {
             j["startSoulCount"] = "fifty";
             return j.dump();
         },
         {"key 'startSoulCount'", "expected a number, found string"}},
        {"missing number",
         [](json j) {
             j.erase("revivesMaxCount");
             return j.dump();
         },
         {"key 'revivesMaxCount': missing"}},
        {"price table too short",
         [](json j) {
             // Index 4 is the last of the five prices. Value tables hold six entries, one more
             // than price tables.
             j["price_hp"].erase(4);
             return j.dump();
         },
         {"key 'price_hp'", "expected 5 entries, found 4"}},
        {"value table too long",
         [](json j) {
             j["value_hp"].push_back(220);
             return j.dump();
         },
         {"key 'value_hp'", "expected 6 entries, found 7"}},
        {"table entry of the wrong type",
         [](json j) {
             j["value_damage"][2] = true;
             return j.dump();
         },
         {"key 'value_damage[2]'", "found boolean"}},
        {"table that is no array",
         [](json j) {
             j["price_critDamage"] = 5;
             return j.dump();
         },
         {"key 'price_critDamage'", "found number"}},
        {"colour without alpha",
         [](json j) {
             j["color_gg"].erase("a");
             return j.dump();
         },
         {"key 'color_gg'", "missing 'a'"}},
        {"colour component above 1",
         [](json j) {
             j["color_girl"]["g"] = 2;
             return j.dump();
         },
         {"key 'color_girl.g'", "from 0 to 1"}},
        {"missing clip slot",
         [](json j) {
             j.erase("clip_soul");
             return j.dump();
         },
         {"key 'clip_soul': missing"}},
        {"clip slot of the wrong type",
         [](json j) {
             j["clip_hit"] = 5;
             return j.dump();
         },
         {"key 'clip_hit'", "expected a sound file path"}},
        {"empty clip path",
         [](json j) {
             j["clip_bell"] = "";
             return j.dump();
         },
         {"key 'clip_bell'", "empty"}},
        {"absolute clip path",
         [](json j) {
             j["clip_key"] = "/tmp/key.wav";
             return j.dump();
         },
         {"key 'clip_key'", "relative to content/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write(c.text(good_));
        Settings settings;
        // 7 marks the object, so a loader that reset or partly filled it before failing would be
        // caught by the comparison at the end.
        settings.startSoulCount = 7;
        const Settings before = settings;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        EXPECT_FALSE(LoadSettings(path, settings, errors, warnings));
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        // rfind with position 0 can match only at the start, so this requires the message to begin
        // with the path.
        EXPECT_EQ(errors[0].rfind(path.string() + ": ", 0), 0u) << errors[0];
        for (const std::string& fragment : c.message) {
            EXPECT_NE(errors[0].find(fragment), std::string::npos) << errors[0];
        }
        EXPECT_EQ(settings, before);
    }
}

TEST_F(SettingsLoaderFaults, UnknownKeysAreOnlyWarnedAbout) {
    good_["clip_extra"] = "audio/sfx/extra.wav";
    // A nested key, for which the warning has to give the full path color_enemy.alpha.
    good_["color_enemy"]["alpha"] = 1;
    const fs::path path = Write(good_.dump());
    Settings settings;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    EXPECT_TRUE(LoadSettings(path, settings, errors, warnings)) << Joined(errors);
    ASSERT_EQ(warnings.size(), 2u) << Joined(warnings);
    // Searching the joined text leaves the order of the two warnings open.
    EXPECT_NE(Joined(warnings).find(path.string() + ": key 'clip_extra'"), std::string::npos);
    EXPECT_NE(Joined(warnings).find("key 'color_enemy.alpha'"), std::string::npos);
    EXPECT_EQ(settings.clip_hit, "audio/sfx/hit.wav");
}

TEST_F(SettingsLoaderFaults, AMissingFileIsAnError) {
    Settings settings;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    EXPECT_FALSE(LoadSettings(dir_ / "nope.json", settings, errors, warnings));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nope.json: cannot open"), std::string::npos) << errors[0];
}

}  // namespace
