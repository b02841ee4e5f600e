// The language the game speaks: picked once from the system language, switched by the
// player, kept across restarts, and loaded from the text assets by their element names.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/data/LangManager.h"

namespace {

// Each case starts its own ScreenScene with one system language code and opens the menu, where the
// language is picked. The check covers both the stored language name and the label that a player
// would read on the Play button.
TEST(Language, TheSystemLanguagePicksRussianForBelarusianRussianAndUkrainian) {
    struct Case {
        const char* system;
        const char* lang;
        const char* play;
    };
    const Case cases[] = {{"be", "Русский", "Играть"}, {"ru", "Русский", "Играть"},
                          {"uk", "Русский", "Играть"}, {"de", "English", "Play"},
                          {"en", "English", "Play"},   {"", "English", "Play"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        ScreenScene s(c.system);
        s.Open("Menu");
        EXPECT_EQ(DataManager::data.lang, c.lang);
        EXPECT_TRUE(DataManager::data.langIsSelected);
        EXPECT_EQ(s.LabelOf("Play"), c.play);
        s.Open("Menu");  // in the file too
        EXPECT_EQ(DataManager::data.lang, c.lang);
    }
}

// The restart is played by two scenes sharing one data directory. The second runs under "ru",
// which by itself would pick Russian, so finding English there can only come from the saved
// choice.
TEST(Language, ASwitchSurvivesARestartWhateverTheSystemSays) {
    // Declared outside the inner block so that the directory outlives the first scene, which is
    // destroyed before the restarted one is built.
    TempDir data;
    {
        ScreenScene s("uk", data.path().string());
        s.Open("Menu");
        s.TapText("Настройки");
        // This label shows the language in use, and tapping it switches to the other one: under
        // "uk" the game starts in Russian and goes to English.
        s.TapText("Русский");
        EXPECT_EQ(DataManager::data.lang, "English");
        // The menu behind the settings is relabelled at once.
        s.Tap("SettingsClose");
        EXPECT_EQ(s.LabelOf("Play"), "Play");
        EXPECT_EQ(s.LabelOf("SelectLevel"), "Levels");
    }
    ScreenScene restarted("ru", data.path().string());
    restarted.Open("Menu");
    EXPECT_EQ(DataManager::data.lang, "English");
    EXPECT_EQ(restarted.LabelOf("Play"), "Play");
}

// Feeds XML straight to the loader, with no scene. The numbering differs by family: story7 fills
// story[7], while tutor1 fills tutor[0], so tutorial elements count from one.
TEST(Language, EntriesAreMatchedByTheirExactElementNames) {
    struct Case {
        const char* what;
        std::string xml;
        bool parses;
        std::string story7, tutor0, skip;  // afterwards; "-" is what was there before
    };
    const Case cases[] = {
        {"plain keys", "<lang><story7>seven</story7><tutor1>first</tutor1><skip>Skip</skip></lang>",
         true, "seven", "first", "Skip"},
        {"leading zeros and index 0 of the tutorial fill nothing",
         "<lang><story07>x</story07><tutor0>x</tutor0></lang>", true, "-", "-", "-"},
        {"deeper elements are not entries", "<lang><group><skip>x</skip></group></lang>", true, "-",
         "-", "-"},
        {"a declaration before the container loads nothing",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><lang><story7>x</story7><skip>x</skip></lang>",
         true, "-", "-", "-"},
        {"a comment before the container loads nothing",
         "<!-- texts --><lang><story7>x</story7></lang>", true, "-", "-", "-"},
        {"a malformed asset keeps the texts", "<lang><story7>x</story7>", false, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The texts are static and outlive a case. Without this reset the "seven" of the first
        // case would still be there in the next and hide whether an entry was left alone.
        LangManager::story[7] = "-";
        LangManager::tutor[0] = "-";
        LangManager::skip = "-";
        std::string error;
        // The malformed case has a complete story7 element but an unclosed container. It must
        // return false and also leave story[7] at "-", so nothing read before the error may be
        // applied.
        EXPECT_EQ(LangManager::LoadFromText(c.xml, &error), c.parses) << error;
        EXPECT_EQ(LangManager::story[7], c.story7);
        EXPECT_EQ(LangManager::tutor[0], c.tutor0);
        EXPECT_EQ(LangManager::skip, c.skip);
    }
}

}  // namespace
