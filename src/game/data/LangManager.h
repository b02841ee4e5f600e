#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

// Picks the language from the system language on the first start, lets the player switch it,
// and loads the chosen text asset into the static strings and tables every screen reads.
// Authored fields: "Localization" (two asset paths under content/: Russian, then English).
class LangManager : public sb::Component {
public:
    const char* TypeName() const override { return "LangManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectLang();
    void SwitchLang();
    void LocalizeStrings();
    // The same loading from a text, for the asset checks: false when it does not parse.
    static bool LoadFromText(const std::string& text, std::string* error);
    // Every element name the loader fills a text from: the table keys, the single ones, then
    // the game's own texts (kOwnKeys). Both files must have all of them.
    static std::vector<std::string> Keys();
    // A tutorial sign's own text ("sign_..."), which only the levels that place the sign need.
    static bool IsSignKey(const std::string& name) { return name.rfind("sign_", 0) == 0; }
    // Texts the game reads through Text() beyond the tables and fields: the shop's unit of
    // time and the name on a sign's Space key.
    static constexpr const char* kOwnKeys[] = {"unit_seconds", "key_space"};

    // A text outside the tables and fields above (units, the texts of later signs), by its
    // element name; empty when neither asset loaded has it.
    static const std::string& Text(const std::string& key);

    static constexpr const char* kRussian = "Русский";
    static constexpr const char* kEnglish = "English";

    static LangManager* instance;
    std::vector<std::string> Localization;
    bool initialized = false;

    static std::array<std::string, 10> tutor;
    static std::array<std::string, 69> story;
    static std::array<std::string, 3> boss1;
    static std::array<std::string, 3> boss2;
    static std::array<std::string, 4> boss3;
    static std::array<std::string, 4> boss4;
    static std::array<std::string, 4> boss5;

    static std::string start, to_menu, contin, select_lvl, upgrade, setting, quit, next, restart,
        skip, sound, music, lang, up, max, up_damage, up_hp, up_blinkCD, up_ultaCD, up_ultaDamage,
        up_critChance, up_critDamage, lvl_complete, soul_get, kill_get, rate_dialog, rate_button,
        revive_text, revive_yes, revive_no, upgrade_video, fullgame_text, fullgame_button, name_gg,
        name_girl, name_demon, name_enemy, name_boss1, name_boss2, name_boss3, name_boss4,
        name_boss5;
    // The save alert: its title, its retry button and what the player can do about the fault.
    static std::string save_failed, save_retry, save_no_space, save_read_only, save_unreadable;
    // Every other element of the asset, by name.
    static std::map<std::string, std::string> extra;
};
