// Checks the two language files under content/lang and the story pages and boss dialogues the
// game ships: the loader only sees texts whose element is the first node's direct child with
// the exact key, so a stray declaration, a misspelt key or a story page pointing at a missing
// line shows up in the game as an empty label. These tests find such faults before a player
// does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "game/level/BossStoryManager.h"
#include "game/level/StoryManager.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "support/TextLines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLangDir = fs::path(SB_CONTENT_DIR) / "lang";

constexpr int kStoryLines = 69;
constexpr int kPictureOnlyPage = StoryManager::kPictureOnlyPage;
// Indexed by boss - 1. The same counts decide which boss keys are required and how many pages each
// dialogue must have.
const int kBossLines[] = {3, 3, 4, 4, 4};  // dialogues of bosses 1..5

// Binary mode keeps the bytes as they are, so the offsets in XML errors match the file. A file
// that cannot be opened comes back as an empty string, which ReadLangAsset then reports as an XML
// error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys that stand alone, unlike the numbered ones that RequiredKeys adds in loops. A key added
// here becomes mandatory in both language files, and its length is checked only if it is also
// listed in TextsFitWhereTheyAreShown.
std::vector<std::string> SingleKeys() {
    return {"start",
            "to_menu",
            "continue",
            "select_lvl",
            "upgrade",
            "setting",
            "quit",
            "next",
            "restart",
            "skip",
            "sound",
            "music",
            "lang",
            "up",
            "max",
            "up_damage",
            "up_hp",
            "up_blinkCD",
            "up_ultaCD",
            "up_ultaDamage",
            "up_critChance",
            "up_critDamage",
            "lvl_complete",
            "soul_get",
            "kill_get",
            "rate_dialog",
            "rate_button",
            "revive_text",
            "revive_yes",
            "revive_no",
            "save_failed",
            "save_retry",
            "save_no_space",
            "save_read_only",
            "save_unreadable",
            "upgrade_video",
            "fullgame_text",
            "fullgame_button",
            "name_gg",
            "name_girl",
            "name_demon",
            "name_enemy",
            "name_boss1",
            "name_boss2",
            "name_boss3",
            "name_boss4",
            "name_boss5"};
}

// Texts the game reads beyond the tables and fields every screen copies: units, key names.
// The texts of tutorial signs beyond the ten lines of the first level are "sign_..." keys.
std::vector<std::string> OwnKeys() {
    return {"unit_seconds", "key_space"};
}

// Builds the full set: 2 own keys, 10 tutor, 69 story, 18 boss and 47 single ones, 146 in all.
// ReadLangAsset uses it in both directions, for keys that are missing and for keys that do not
// belong.
std::set<std::string> RequiredKeys() {
    std::set<std::string> keys;
    for (const std::string& key : OwnKeys()) {
        keys.insert(key);
    }
    // The tutorial counts from 1, the story and boss lines from 0, so tutor0 is not a key while
    // story0 is.
    for (int i = 1; i <= 10; ++i) {
        keys.insert("tutor" + std::to_string(i));
    }
    for (int i = 0; i < kStoryLines; ++i) {
        keys.insert("story" + std::to_string(i));
    }
    for (int boss = 1; boss <= 5; ++boss) {
        for (int i = 0; i < kBossLines[boss - 1]; ++i) {
            keys.insert("boss" + std::to_string(boss) + std::to_string(i));
        }
    }
    for (const std::string& key : SingleKeys()) {
        keys.insert(key);
    }
    return keys;
}

// Number of continuation bytes after a UTF-8 lead byte, or -1 for a byte that cannot lead.
int Utf8Extra(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    // The high bits give the length: 110xxxxx, 1110xxxx and 11110xxx lead 1, 2 and 3 more bytes. A
    // continuation byte, 10xxxxxx, matches none of the tests and ends at -1.
    if ((lead >> 5) == 0x6) {
        return 1;
    }
    if ((lead >> 4) == 0xE) {
        return 2;
    }
    if ((lead >> 3) == 0x1E) {
        return 3;
    }
    return -1;
}

// Decodes UTF-8; false on a malformed sequence.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = Utf8Extra(lead);
        // The test for -1 has to come first, since the unsigned sum could otherwise take it for i
        // - 1 and let the bad byte through. The second half catches a sequence cut off by the end
        // of the text.
        if (extra < 0 || i + extra >= text.size()) {
            return false;
        }
        // The shifted mask leaves the payload of the lead byte: 5, 4 or 3 bits. For the bytes D0
        // AF that is 0x10, and the continuation adds 0x2F, giving 0x10 * 64 + 0x2F = 0x42F, the
        // letter Я.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// Counts characters, not bytes: Русский is 7, not 14. Text that does not decode falls back to its
// byte count, which is never smaller, so being malformed cannot bring it under a limit.
size_t CharCount(const std::string& text) {
    std::vector<char32_t> cps;
    return DecodeUtf8(text, cps) ? cps.size() : text.size();
}

bool HasCyrillic(const std::string& text) {
    std::vector<char32_t> cps;
    // If the text is malformed, only the part decoded before the bad byte is searched; the fault
    // itself is recorded by ReadLangAsset.
    DecodeUtf8(text, cps);
    for (char32_t cp : cps) {
        // The Cyrillic block of Unicode. One character from it is enough.
        if (cp >= 0x0400 && cp <= 0x04FF) {
            return true;
        }
    }
    return false;
}

// "story07" or "tutor01" never match a table entry: the game writes indices without zeros.
bool HasLeadingZeroIndex(const std::string& key) {
    // The boss prefixes include the boss number, so in boss10 only the final 0 is the index.
    for (const char* table : {"tutor", "story", "boss1", "boss2", "boss3", "boss4", "boss5"}) {
        const std::string prefix = table;
        if (key.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::string index = key.substr(prefix.size());
        // A lone 0 is a proper index, so only longer ones count. The rest must be digits too,
        // which leaves a key alone when other characters follow the prefix.
        if (index.size() > 1 && index[0] == '0' &&
            index.find_first_not_of("0123456789") == std::string::npos) {
            return true;
        }
    }
    return false;
}

// The texts by key, with the first one kept when a key repeats, and one line per fault. After an
// XML error or a wrong first node the map is empty, so faults should be looked at before texts.
struct LangAsset {
    std::map<std::string, std::string> texts;
    std::vector<std::string> faults;
};

// Reads a language file the way the game's loader sees it and lists everything that would
// leave a text unloaded or wrong.
LangAsset ReadLangAsset(const std::string& xml, const std::string& name) {
    LangAsset asset;
    auto fault = [&](const std::string& what) { asset.faults.push_back(name + ": " + what); };

    std::vector<char32_t> cps;
    // Does not return here: parsing goes on, so that other faults are listed in the same run.
    if (!DecodeUtf8(xml, cps)) {
        fault("not valid UTF-8");
    }
    pugi::xml_document doc;
    // Keep declarations, comments and instructions as nodes so one in front of the
    // container is caught: the game takes the very first node as the container.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_full, pugi::encoding_utf8);
    if (!parsed) {
        fault(std::string("XML error at byte ") + std::to_string(parsed.offset) + ": " +
              parsed.description());
        // Without a tree each required key would be reported as missing and bury the real cause,
        // so the check ends here.
        return asset;
    }
    const pugi::xml_node container = doc.first_child();
    if (container.type() != pugi::node_element) {
        fault(
            "the first node is not the container element (declaration, comment or "
            "instruction in front of it)");
        return asset;
    }

    const std::set<std::string> required = RequiredKeys();
    for (const pugi::xml_node entry : container.children()) {
        // parse_full also keeps comments and instructions inside the container; they are not
        // entries and are passed over.
        if (entry.type() != pugi::node_element) {
            continue;
        }
        const std::string key = entry.name();
        // Tested before the key set, because story07 is not a required key either and would only
        // get the vaguer message. Keys starting with sign_ pass both tests, whatever follows the
        // prefix.
        if (HasLeadingZeroIndex(key)) {
            fault("<" + key + "> has a leading zero in its index and fills nothing");
        } else if (!required.count(key) && key.rfind("sign_", 0) != 0) {
            fault("<" + key + "> is not a key of the game");
        }
        if (entry.first_element_by_path("*")) {
            fault("<" + key + "> holds nested elements");
        }
        const std::string text = entry.text().get();
        // Has to come before the test for spaces: for an empty string find_last_of returns npos,
        // which equals size() - 1 after the wrap, so the text would be reported as having spaces
        // around it.
        if (text.empty()) {
            fault("<" + key + "> is empty");
        } else if (text.find_first_of(" \t\r\n") == 0 ||
                   text.find_last_of(" \t\r\n") == text.size() - 1) {
            fault("<" + key + "> has spaces around its text");
        }
        // emplace leaves the first text in place and reports false for a repeat, which is how the
        // duplicate is noticed.
        if (!asset.texts.emplace(key, text).second) {
            fault("<" + key + "> appears twice; the later one wins in the game");
        }
    }
    // Runs once all entries are known. An empty element counts as present, since it is in the map
    // and already has its own fault.
    for (const std::string& key : required) {
        if (!asset.texts.count(key)) {
            fault("<" + key + "> is missing");
        }
    }
    return asset;
}

class LangAssets : public ::testing::Test {
protected:
    // Both files are read and checked once for the whole suite; the tests only look at the results
    // kept in assets_.
    static void SetUpTestSuite() {
        for (const char* lang : {"en", "ru"}) {
            const fs::path path = kLangDir / (std::string(lang) + ".xml");
            assets_[lang] = ReadLangAsset(ReadFile(path), path.string());
        }
    }
    static const LangAsset& Asset(const std::string& lang) { return assets_.at(lang); }

private:
    static inline std::map<std::string, LangAsset> assets_;
};

TEST_F(LangAssets, BothFilesHoldEveryKeyOnceAndNothingElse) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        EXPECT_TRUE(Asset(lang).faults.empty()) << Joined(Asset(lang).faults);
        size_t signs = 0;
        for (const auto& [key, text] : Asset(lang).texts) {
            signs += key.rfind("sign_", 0) == 0 ? 1 : 0;
        }
        // Sign keys are optional and counted apart, so the size has to be the 146 required keys
        // plus however many signs there are.
        EXPECT_EQ(Asset(lang).texts.size(), RequiredKeys().size() + signs);
    }
    std::set<std::string> en, ru;
    for (const auto& [key, text] : Asset("en").texts) {
        en.insert(key);
    }
    for (const auto& [key, text] : Asset("ru").texts) {
        ru.insert(key);
    }
    // A sign_ key raises no fault in either file, so it takes this comparison to catch one that
    // only a single language has.
    EXPECT_EQ(en, ru);
}

TEST_F(LangAssets, TextsFitWhereTheyAreShown) {
    struct Place {
        const char* what;
        std::vector<std::string> keys;
        size_t maxChars;
    };
    std::vector<std::string> spoken;
    std::vector<std::string> signs;
    for (const std::string& key : RequiredKeys()) {
        // rfind with position 0 tests the start of the key, so name_boss1 is not taken for a boss
        // line.
        if (key.rfind("story", 0) == 0 || key.rfind("boss", 0) == 0) {
            spoken.push_back(key);
        } else if (key.rfind("tutor", 0) == 0) {
            signs.push_back(key);
        }
    }
    // Sign keys are taken from the English file and then looked up in both, so one that Russian
    // lacks stops the test at the ASSERT below.
    for (const auto& [key, text] : Asset("en").texts) {
        if (key.rfind("sign_", 0) == 0) {
            signs.push_back(key);
        }
    }
    const std::vector<Place> places = {
        {"button",
         {"start", "to_menu", "continue", "select_lvl", "upgrade", "setting", "quit", "next",
          "restart", "skip", "up", "max", "rate_button", "revive_yes", "revive_no", "upgrade_video",
          "fullgame_button", "save_retry"},
         14},
        {"settings label", {"sound", "music", "lang"}, 14},
        {"speaker name", {"name_gg", "name_girl", "name_demon", "name_enemy"}, 14},
        {"shop row",
         {"up_damage", "up_hp", "up_blinkCD", "up_ultaCD", "up_ultaDamage", "up_critChance",
          "up_critDamage"},
         18},
        {"result label", {"lvl_complete", "soul_get", "kill_get"}, 20},
        {"popup text",
         {"rate_dialog", "revive_text", "fullgame_text", "save_failed", "save_no_space",
          "save_read_only", "save_unreadable"},
         140},
        {"text panel line", spoken, 140},
        {"tutorial sign", signs, 110},
    };
    for (const char* lang : {"en", "ru"}) {
        for (const Place& place : places) {
            for (const std::string& key : place.keys) {
                const auto found = Asset(lang).texts.find(key);
                ASSERT_NE(found, Asset(lang).texts.end()) << lang << " lacks " << key;
                EXPECT_LE(CharCount(found->second), place.maxChars)
                    << lang << " " << place.what << " <" << key << "> is too long: \""
                    << found->second << "\"";
            }
        }
    }
}

TEST_F(LangAssets, RussianIsWrittenInCyrillicAndEnglishIsNot) {
    for (const auto& [key, text] : Asset("ru").texts) {
        EXPECT_TRUE(HasCyrillic(text)) << "ru <" << key << "> is not in Russian: " << text;
    }
    for (const auto& [key, text] : Asset("en").texts) {
        EXPECT_FALSE(HasCyrillic(text)) << "en <" << key << "> holds Russian: " << text;
    }
}

TEST_F(LangAssets, LabelsBeforeACountEndWithAColon) {
    for (const char* lang : {"en", "ru"}) {
        for (const char* key : {"soul_get", "kill_get"}) {
            const std::string& text = Asset(lang).texts.at(key);
            EXPECT_TRUE(!text.empty() && text.back() == ':') << lang << " <" << key << ">";
        }
    }
}

// The checker above must itself see the faults it exists for.
TEST(LangAssetCheck, FindsTheFaultsThatLeaveTextsUnloaded) {
    // Each required key with the text x makes a file without faults, so the cases built on it show
    // only the faults they add.
    std::string complete;
    for (const std::string& key : RequiredKeys()) {
        complete += "<" + key + ">x</" + key + ">";
    }
    struct Case {
        const char* name;
        std::string xml;
        const char* expectedFault;
    };
    // story69 lies one past the last line, so it is both unknown and empty, and searching for a
    // fragment picks the wanted fault out of the list. story68 is the last of the 69 lines, so its
    // absence also shows that the range is required up to its end.
    const std::vector<Case> cases = {
        {"declaration first", "<?xml version=\"1.0\"?><lang>" + complete + "</lang>",
         "first node is not the container"},
        {"comment first", "<!-- texts --><lang>" + complete + "</lang>",
         "first node is not the container"},
        {"leading zero", "<lang>" + complete + "<story07>x</story07></lang>",
         "<story07> has a leading zero"},
        {"tutorial from zero", "<lang>" + complete + "<tutor0>x</tutor0></lang>",
         "<tutor0> is not a key"},
        {"duplicate", "<lang>" + complete + "<skip>y</skip></lang>", "<skip> appears twice"},
        {"missing", "<lang><start>Play</start></lang>", "<story68> is missing"},
        {"empty", "<lang>" + complete + "<story69></story69></lang>", "<story69> is empty"},
        {"unclosed", "<lang><start>Play</lang>", "XML error"},
    };
    for (const Case& c : cases) {
        const LangAsset asset = ReadLangAsset(c.xml, "t.xml");
        EXPECT_NE(Joined(asset.faults).find(c.expectedFault), std::string::npos)
            << c.name << ":\n"
            << Joined(asset.faults);
    }
    // The counterpart to the loop: a checker that complained about every file would pass the cases
    // above but fail here.
    EXPECT_TRUE(ReadLangAsset("<lang>" + complete + "</lang>", "t.xml").faults.empty());
}

// The story parts and boss dialogues as the game builds them from the templates it ships.
class ShippedPages : public ::testing::Test {
protected:
    // library is declared before world, so it is constructed first and destroyed last, after the
    // world with the objects built into it.
    ShippedPages() : library(sb::ContentDir(), Registry(), false) {}
    static const sb::ComponentRegistry& Registry() {
        // Filled on first use and then shared by the tests of the suite, so the components are
        // registered only once.
        static sb::ComponentRegistry registry = [] {
            sb::ComponentRegistry r;
            sb::RegisterAllComponents(r);
            return r;
        }();
        return registry;
    }
    template <class T>
    T* Build(const char* templateName) {
        sb::GameObject* root = library.BuildTemplate(world, templateName, nullptr);
        // Errors are reported without ending the test. The result is null when no root was built,
        // so a caller has to rule that out before using it.
        EXPECT_EQ(library.Report().Errors(), 0) << Joined(library.Report().Lines());
        return root ? root->GetComponent<T>() : nullptr;
    }

    sb::ContentLibrary library;
    sb::World world;
};

// The opening is short: the player is in the level after a handful of pages.
constexpr size_t kMostOpeningPages = 6;

TEST_F(ShippedPages, EachStoryLineIsToldAtMostOnceWithAPictureAndASpeaker) {
    const StoryManager* story = Build<StoryManager>("story_popup");
    ASSERT_NE(story, nullptr);
    // The painted pictures of each story part: story/<name>_1 .. story/<name>_<n>.
    const char* names[] = {"opening", "throne", "ending"};
    // Runs parallel to names and parts, indexed by part - 1. For part 2 the accepted backgrounds
    // are story/throne_1 to story/throne_4.
    const int pictures[] = {6, 4, 6};
    const std::vector<StoryManager::StoryPage>* parts[] = {&story->storyPage1, &story->storyPage2,
                                                           &story->storyPage3};
    std::vector<int> uses(kStoryLines, 0);
    int pictureOnly = 0;
    for (int part = 1; part <= 3; ++part) {
        const std::vector<StoryManager::StoryPage>& pages = *parts[part - 1];
        ASSERT_FALSE(pages.empty()) << "storyPage" << part;
        for (size_t i = 0; i < pages.size(); ++i) {
            const StoryManager::StoryPage& page = pages[i];
            const std::string where =
                "storyPage" + std::to_string(part) + "[" + std::to_string(i) + "]";
            const std::string prefix = std::string("story/") + names[part - 1] + "_";
            bool knownPicture = false;
            for (int k = 1; k <= pictures[part - 1]; ++k) {
                knownPicture |= page.background == prefix + std::to_string(k);
            }
            EXPECT_TRUE(knownPicture) << where << " shows an unknown picture " << page.background;
            EXPECT_TRUE(page.name >= 0 && page.name <= 3) << where << " has speaker " << page.name;
            // Only the ending may have pages without text; in the other parts the same value goes
            // on to the range check like any other index. That check also keeps the access to uses
            // within its 69 entries.
            if (page.textIndex == kPictureOnlyPage && part == 3) {
                ++pictureOnly;
            } else if (page.textIndex >= 0 && page.textIndex < kStoryLines) {
                ++uses[static_cast<size_t>(page.textIndex)];
            } else {
                // Records a failure and carries on, so one run lists all the pages that point
                // nowhere.
                ADD_FAILURE() << where << " points at story line " << page.textIndex;
            }
        }
    }
    for (int line = 0; line < kStoryLines; ++line) {
        // At most once, not exactly once: a line that no page tells is accepted.
        EXPECT_LE(uses[static_cast<size_t>(line)], 1)
            << "story" << line << " is told " << uses[static_cast<size_t>(line)] << " times";
    }
    EXPECT_LE(story->storyPage1.size(), kMostOpeningPages)
        << "the opening keeps the player waiting";
    EXPECT_GE(pictureOnly, 1) << "the ending has no picture-only page";
}

TEST_F(ShippedPages, BossDialoguesHaveOneSpeakerPerLine) {
    const BossStoryManager* dialogue = Build<BossStoryManager>("boss_dialogue");
    ASSERT_NE(dialogue, nullptr);
    for (int boss = 1; boss <= 5; ++boss) {
        SCOPED_TRACE("boss" + std::to_string(boss));
        const auto& pages = dialogue->boss[static_cast<size_t>(boss - 1)];
        // The language keys are required from the same table, so adding a dialogue line means
        // changing the template, both language files and kBossLines together.
        EXPECT_EQ(pages.size(), static_cast<size_t>(kBossLines[boss - 1]))
            << "one page per dialogue line";
        for (const BossStoryManager::BossPage& page : pages) {
            EXPECT_TRUE(page.name == 0 || page.name == boss)
                << "speaker " << page.name << " (hero 0 or boss " << boss << ")";
        }
    }
}

}  // namespace
