/*
 * These tests drive SystemServices directly or through a World: percent encoding, language codes,
 * the save directory, opening addresses and quitting. Each World is local to its test, so
 * overrides and quit requests end with it. The environment and the log capture belong to the whole
 * process, so the tests that touch them undo their change themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

namespace sb {
namespace {

TEST(SystemServices, PercentEncodeKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Encoding works on UTF-8 bytes, not on letters, so each Cyrillic letter becomes two escapes:
    // the first one turns into %D0%94.
    const Case cases[] = {
        {"com.example.game", "com.example.game"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"Душа", "%D0%94%D1%83%D1%88%D0%B0"},
        {"A-Z_a~z.0", "A-Z_a~z.0"},
        {"/?#%", "%2F%3F%23%25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemServices::PercentEncode(c.in), c.out) << c.in;
    }
}

TEST(SystemServices, LanguageOverrideGivesTheLanguageCode) {
    World world;
    SystemServices& system = world.system();
    // Region and encoding are cut off and the rest is put in lower case, so "uk_UA.UTF-8" gives
    // "uk". The "C" locale names no language and gives an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"ru", "ru"}, {"uk_UA.UTF-8", "uk"}, {"BE", "be"}, {"en-GB", "en"}, {"C", ""}};
    for (const auto& [given, code] : cases) {
        system.SetLanguageOverride(given);
        EXPECT_EQ(system.SystemLanguage(), code) << given;
    }
}

TEST(SystemServices, DataDirectoryIsCreatedWithoutTrailingSlash) {
    TempDir dir;
    World world;
    // Neither "save" nor "here" is made by the test, so both levels have to be created by
    // SetDataDirectory.
    std::string wanted = (dir.path() / "save" / "here").string();
    world.system().SetDataDirectory(wanted + "/");
    EXPECT_EQ(world.system().DataDirectory(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

// Without --data-dir the save lives in the system's folder for the application's name, so a
// game that keeps its name finds the saves it wrote before.
TEST(SystemServices, TheApplicationNameNamesThePerUserDataDirectory) {
    TempDir home;
    const char* before = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer hold after setenv changes
    // the variable.
    const std::string kept = before ? before : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    World world;
    world.system().SetAppName("Fixture", "soulblink-tests");
    const std::string dir = world.system().DataDirectory();
    // The variable is put back before the checks, and removed if it wasn't set at first, so later
    // tests in this process see the environment they expect. The directory was already asked for
    // above, while the temporary home was in force.
    before ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dir, (home.path() / "soulblink-tests" / "Fixture").string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(SystemServices, HeadlessRunLogsTheAddressInsteadOfOpeningIt) {
    World world;
    Log::StartCapture();
    EXPECT_TRUE(world.system().OpenURL("https://example.com/store?id=com.example.game"));
    Log::StopCapture();
    EXPECT_EQ(Log::Count("open url https://example.com/store?id=com.example.game"), 1);

    EXPECT_FALSE(world.system().QuitRequested());
    // Quit only raises a request that can be read back; the test carries on running after it.
    world.system().Quit();
    EXPECT_TRUE(world.system().QuitRequested());
}

}  // namespace
}  // namespace sb
