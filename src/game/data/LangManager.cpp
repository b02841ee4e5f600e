/*
 * Loads the game's texts for the chosen language into static fields that other code reads
 * directly. Start picks a language from the system if the record has none chosen, then
 * LocalizeStrings reads the matching XML asset and passes each element to Store. Store files it
 * under a numbered table, a single named field or the extra map. The language itself lives in
 * DataManager's record, so that record must be loaded before Start runs.
 */
#include "game/data/LangManager.h"

#include <cctype>
#include <utility>

#include "game/data/DataManager.h"
#include "platform/content/ContentDir.h"
#include "platform/content/Fields.h"
#include "platform/content/XmlDocument.h"
#include "platform/scene/World.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"

LangManager* LangManager::instance = nullptr;
// The array sizes decide which numbered keys have a place: tutor1 to tutor10, story0 to story68,
// and so on for the bosses.
std::array<std::string, 10> LangManager::tutor;
std::array<std::string, 69> LangManager::story;
std::array<std::string, 3> LangManager::boss1;
std::array<std::string, 3> LangManager::boss2;
std::array<std::string, 4> LangManager::boss3;
std::array<std::string, 4> LangManager::boss4;
std::array<std::string, 4> LangManager::boss5;
std::string LangManager::start, LangManager::to_menu, LangManager::contin, LangManager::select_lvl,
    LangManager::upgrade, LangManager::setting, LangManager::quit, LangManager::next,
    LangManager::restart, LangManager::skip, LangManager::sound, LangManager::music,
    LangManager::lang, LangManager::up, LangManager::max, LangManager::up_damage,
    LangManager::up_hp, LangManager::up_blinkCD, LangManager::up_ultaCD, LangManager::up_ultaDamage,
    LangManager::up_critChance, LangManager::up_critDamage, LangManager::lvl_complete,
    LangManager::soul_get, LangManager::kill_get, LangManager::rate_dialog,
    LangManager::rate_button, LangManager::revive_text, LangManager::revive_yes,
    LangManager::revive_no, LangManager::upgrade_video, LangManager::fullgame_text,
    LangManager::fullgame_button, LangManager::name_gg, LangManager::name_girl,
    LangManager::name_demon, LangManager::name_enemy, LangManager::name_boss1,
    LangManager::name_boss2, LangManager::name_boss3, LangManager::name_boss4,
    LangManager::name_boss5;
std::string LangManager::save_failed, LangManager::save_retry, LangManager::save_no_space,
    LangManager::save_read_only, LangManager::save_unreadable;
// Texts whose element name belongs to no table and no single field; Text() looks them up.
std::map<std::string, std::string> LangManager::extra;

namespace {

// Ties an XML element name to the static string it fills. The two may differ: "continue" is a C++
// keyword, so its field is contin.
struct SingleKey {
    const char* element;
    std::string* field;
};

// Store and Keys share this list, so one new row makes a text both loaded and listed. It is built
// on first use and points at static strings, which live as long as the program.
const std::vector<SingleKey>& SingleKeys() {
    static const std::vector<SingleKey> keys = {
        {"start", &LangManager::start},
        {"to_menu", &LangManager::to_menu},
        {"continue", &LangManager::contin},
        {"select_lvl", &LangManager::select_lvl},
        {"upgrade", &LangManager::upgrade},
        {"setting", &LangManager::setting},
        {"quit", &LangManager::quit},
        {"next", &LangManager::next},
        {"restart", &LangManager::restart},
        {"skip", &LangManager::skip},
        {"sound", &LangManager::sound},
        {"music", &LangManager::music},
        {"lang", &LangManager::lang},
        {"up", &LangManager::up},
        {"max", &LangManager::max},
        {"up_damage", &LangManager::up_damage},
        {"up_hp", &LangManager::up_hp},
        {"up_blinkCD", &LangManager::up_blinkCD},
        {"up_ultaCD", &LangManager::up_ultaCD},
        {"up_ultaDamage", &LangManager::up_ultaDamage},
        {"up_critChance", &LangManager::up_critChance},
        {"up_critDamage", &LangManager::up_critDamage},
        {"lvl_complete", &LangManager::lvl_complete},
        {"soul_get", &LangManager::soul_get},
        {"kill_get", &LangManager::kill_get},
        {"rate_dialog", &LangManager::rate_dialog},
        {"rate_button", &LangManager::rate_button},
        {"revive_text", &LangManager::revive_text},
        {"revive_yes", &LangManager::revive_yes},
        {"revive_no", &LangManager::revive_no},
        {"save_failed", &LangManager::save_failed},
        {"save_retry", &LangManager::save_retry},
        {"save_no_space", &LangManager::save_no_space},
        {"save_read_only", &LangManager::save_read_only},
        {"save_unreadable", &LangManager::save_unreadable},
        {"upgrade_video", &LangManager::upgrade_video},
        {"fullgame_text", &LangManager::fullgame_text},
        {"fullgame_button", &LangManager::fullgame_button},
        {"name_gg", &LangManager::name_gg},
        {"name_girl", &LangManager::name_girl},
        {"name_demon", &LangManager::name_demon},
        {"name_enemy", &LangManager::name_enemy},
        {"name_boss1", &LangManager::name_boss1},
        {"name_boss2", &LangManager::name_boss2},
        {"name_boss3", &LangManager::name_boss3},
        {"name_boss4", &LangManager::name_boss4},
        {"name_boss5", &LangManager::name_boss5},
    };
    return keys;
}

// "story" + decimal index without leading zeros, from `first`.
template <size_t N>
void MatchTable(const std::string& name, const char* prefix, int first,
                std::array<std::string, N>& table, const std::string& value) {
    for (size_t i = 0; i < N; ++i) {
        // The whole name is compared with each generated key, so "story07" does not match "story7"
        // and a number outside the table changes nothing.
        if (name == prefix + std::to_string(static_cast<int>(i) + first)) {
            table[i] = value;
        }
    }
}

// A table key is a table's prefix followed directly by a digit. Thus "boss12" is entry 2 of boss1,
// while "tutorial" is no table key. Only the first digit is tested, so "story70" counts as one
// too, although the table ends at 68, and it stays out of extra.
bool IsTableKey(const std::string& name) {
    for (const char* table : {"tutor", "story", "boss1", "boss2", "boss3", "boss4", "boss5"}) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can give.
        if (name.rfind(table, 0) == 0 && name.size() > std::string(table).size() &&
            std::isdigit(static_cast<unsigned char>(name[std::string(table).size()]))) {
            return true;
        }
    }
    return false;
}

// Tries the name against every destination. The generated names do not overlap, so at most one
// table entry takes the value, and a repeated element overwrites the earlier text.
void Store(const std::string& name, const std::string& value) {
    bool known = IsTableKey(name);
    MatchTable(name, "tutor", 1, LangManager::tutor, value);
    MatchTable(name, "story", 0, LangManager::story, value);
    MatchTable(name, "boss1", 0, LangManager::boss1, value);
    MatchTable(name, "boss2", 0, LangManager::boss2, value);
    MatchTable(name, "boss3", 0, LangManager::boss3, value);
    MatchTable(name, "boss4", 0, LangManager::boss4, value);
    MatchTable(name, "boss5", 0, LangManager::boss5, value);
    for (const SingleKey& k : SingleKeys()) {
        if (name == k.element) {
            *k.field = value;
            known = true;
        }
    }
    if (!known) {
        LangManager::extra[name] = value;
    }
}

// Generates the same names that MatchTable accepts. The array parameter is unnamed because it
// serves only to deduce N.
template <size_t N>
void TableKeys(const char* prefix, int first, const std::array<std::string, N>&,
               std::vector<std::string>& out) {
    for (size_t i = 0; i < N; ++i) {
        out.push_back(prefix + std::to_string(static_cast<int>(i) + first));
    }
}

}  // namespace

// Each prefix and first number here must agree with those in Store, or the list would name keys
// that loading does not fill. The tutor table counts from 1, the others from 0.
std::vector<std::string> LangManager::Keys() {
    std::vector<std::string> keys;
    TableKeys("tutor", 1, tutor, keys);
    TableKeys("story", 0, story, keys);
    TableKeys("boss1", 0, boss1, keys);
    TableKeys("boss2", 0, boss2, keys);
    TableKeys("boss3", 0, boss3, keys);
    TableKeys("boss4", 0, boss4, keys);
    TableKeys("boss5", 0, boss5, keys);
    for (const SingleKey& k : SingleKeys()) {
        keys.emplace_back(k.element);
    }
    for (const char* own : kOwnKeys) {
        keys.emplace_back(own);
    }
    return keys;
}

void LangManager::Read(sb::Fields& fields) {
    fields.Get("Localization", Localization);
}

void LangManager::Awake() {
    instance = this;
}

void LangManager::OnDestroy() {
    // A manager that has already been replaced leaves the newer one's pointer alone.
    if (instance == this) {
        instance = nullptr;
    }
}

void LangManager::Start() {
    // The system language is consulted only until a choice is recorded; after that the record's
    // lang decides. The texts are loaded in either case.
    if (!DataManager::data.langIsSelected) {
        DataManager::data.langIsSelected = true;
        DataManager::SaveData();
        SelectLang();
    }
    LocalizeStrings();
}

void LangManager::SelectLang() {
    // Once the flag is set, a further call cannot overwrite a language the player has switched to.
    if (initialized) {
        return;
    }
    initialized = true;
    const std::string system = world().system().SystemLanguage();
    // Belarusian, Russian and Ukrainian systems get Russian; any other, such as "de", gets
    // English.
    const bool russian = system == "be" || system == "ru" || system == "uk";
    DataManager::data.lang = russian ? kRussian : kEnglish;
    DataManager::SaveData();
}

void LangManager::SwitchLang() {
    // This is a reference into the live record, so the assignments below change what SaveData
    // writes. A value that is neither language is left as it is.
    std::string& lang = DataManager::data.lang;
    if (lang == kRussian) {
        lang = kEnglish;
    } else if (lang == kEnglish) {
        lang = kRussian;
    }
    DataManager::SaveData();
    LocalizeStrings();
}

const std::string& LangManager::Text(const std::string& key) {
    // The function returns a reference, so a missing key needs an empty string that outlives the
    // call.
    static const std::string none;
    auto it = extra.find(key);
    return it == extra.end() ? none : it->second;
}

bool LangManager::LoadFromText(const std::string& text, std::string* error) {
    sb::XmlDocument doc;
    // Parsing comes before any storing, so malformed text leaves the current strings untouched.
    // Nothing is cleared on success either: a key absent from the new text keeps its previous
    // value.
    if (!doc.Parse(text, error)) {
        return false;
    }
    // The first node is the container: anything in front of it (a declaration, a comment)
    // takes its place and no text is loaded.
    sb::XmlNode container = doc.FirstNode();
    for (const sb::XmlNode& node : container.ChildNodes()) {
        // Text between elements and comments are child nodes too; only elements carry a key.
        if (node.IsElement()) {
            Store(node.Name(), node.InnerText());
        }
    }
    return true;
}

void LangManager::LocalizeStrings() {
    const std::string& lang = DataManager::data.lang;
    // The authored list must keep this order: Russian first, English second, and third the asset
    // for any other stored value.
    size_t asset = lang == kRussian ? 0 : (lang == kEnglish ? 1 : 2);
    // With no asset authored for the language, the strings stay as they were and nothing is
    // logged.
    if (asset >= Localization.size()) {
        return;
    }
    const std::string path = sb::ContentPath(Localization[asset]);
    std::string error;
    std::optional<std::string> text = sb::Files::ReadAll(path, &error);
    if (!text) {
        // A file that cannot be read is only logged, and the game goes on with the strings it
        // already has.
        sb::Log::Write("lang: " + error);
        return;
    }
    if (!LoadFromText(*text, &error)) {
        sb::Log::Write("lang: " + path + ": " + error);
    }
}
