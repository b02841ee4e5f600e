/*
 * Runs one row of the upgrade shop from a table that ties a statistic to its saved level, prices,
 * values and label. Reading the content picks the table entry, and display and purchase then go
 * through that entry, so no method branches on the statistic. Level and souls are not copied into
 * the row: they live in the shared save record and are read afresh. A purchase changes that
 * record, saves it and asks the shop to refresh its rows.
 */
#include "game/ui/UpgradeItem.h"

#include <array>
#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/UpgradeMenu.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// How a statistic's value reads: 100, 2.7 s, 10%, x1.8.
enum class Unit { plain, seconds, percent, times };

// What each row sells: its name in content, its level in the save record, its prices, its
// label, and the values it takes level by level.
struct Statistic {
    const char* name;
    // Member pointers rather than values: the entry says where to look, and the current save
    // record and settings are applied at the moment of use.
    int32_t Data::*level;
    Settings::PriceTable Settings::*price;
    // Points at the language text itself, so a row refreshed after that text changes shows the new
    // wording.
    std::string* label;
    Settings::ValueTable Settings::*value;
    Unit unit;
};

// The order must match UpgradeItem::Type, because the enum's number is used as the index here:
// ulta_cd is 3 and its entry stands at position 3. Inserting or moving an entry without the enum
// would make rows sell the wrong statistic.
const std::array<Statistic, 7>& Statistics() {
    static const std::array<Statistic, 7> table = {{
        {"damage", &Data::lvl_damage, &Settings::price_damage, &LangManager::up_damage,
         &Settings::value_damage, Unit::plain},
        {"hp", &Data::lvl_hp, &Settings::price_hp, &LangManager::up_hp, &Settings::value_hp,
         Unit::plain},
        {"blink_cd", &Data::lvl_blinkCD, &Settings::price_blinkCD, &LangManager::up_blinkCD,
         &Settings::value_blinkCD, Unit::seconds},
        {"ulta_cd", &Data::lvl_ultimateCD, &Settings::price_ultaCD, &LangManager::up_ultaCD,
         &Settings::value_ultaCD, Unit::seconds},
        {"ulta_damage", &Data::lvl_ultimateDamage, &Settings::price_ultaDamage,
         &LangManager::up_ultaDamage, &Settings::value_ultaDamage, Unit::plain},
        {"crit_chance", &Data::lvl_critChance, &Settings::price_critChance,
         &LangManager::up_critChance, &Settings::value_critChance, Unit::percent},
        {"crit_damage", &Data::lvl_critMult, &Settings::price_critDamage,
         &LangManager::up_critDamage, &Settings::value_critDamage, Unit::times},
    }};
    return table;
}

const Statistic& StatisticOf(UpgradeItem::Type type) {
    return Statistics()[static_cast<size_t>(type)];
}

std::string ValueText(float value, Unit unit) {
    const std::string number = FormatNumber(value);
    switch (unit) {
        case Unit::seconds:
            return number + " " + LangManager::Text("unit_seconds");
        case Unit::percent:
            return number + "%";
        case Unit::times:
            return "x" + number;
        // Breaks out to the bare number below.
        case Unit::plain:
            break;
    }
    return number;
}

const sb::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const sb::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const sb::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace

void UpgradeItem::Read(sb::Fields& f) {
    std::string name;
    if (f.Get("itemType", name)) {
        // A name that matches no entry is reported at its place in the content, and the row keeps
        // the type it had, damage by default.
        bool known = false;
        for (size_t i = 0; i < Statistics().size(); ++i) {
            if (name == Statistics()[i].name) {
                type = static_cast<Type>(i);
                known = true;
            }
        }
        if (!known) {
            f.ErrorAt(
                f.Place("itemType"),
                "unknown statistic \"" + name +
                    "\" (damage, hp, blink_cd, ulta_cd, ulta_damage, crit_chance, crit_damage)");
        }
    }
    f.GetRef("priceText", priceText);
    f.GetRef("nameText", nameText);
    f.GetRefs("upPoint", upPoint);
    f.GetRef("upButton", upButton);
    f.GetRef("upText", upText);
    f.GetRef("soulIcon", soulIcon);
    f.GetRef("gainText", gainText);
}

void UpgradeItem::Awake() {
    WireClick(upButton, [this] { BuyUpdate(); });
}

// Gives write access to the saved level although the method is const: the record is global, not
// part of the row.
int& UpgradeItem::LevelField() const {
    return DataManager::data.*(StatisticOf(type).level);
}

int UpgradeItem::Level() const {
    return LevelField();
}

float UpgradeItem::NextPrice() const {
    const int level = Level();
    // Levels 0..4 have a price; a level outside the table (the maximum, or a damaged record)
    // has none.
    if (level < 0 || level >= kMaxLevel) {
        return 0.0f;
    }
    return (DataManager::setting.*(StatisticOf(type).price))[static_cast<size_t>(level)];
}

// Redraws the whole row from the save record and changes nothing in it, so it can be called at any
// time.
void UpgradeItem::UpdateItem() {
    const int level = Level();
    const float price = NextPrice();
    const float souls = DataManager::data.souls;
    SetLabel(nameText, *StatisticOf(type).label);
    SetUpPoints(level);
    const bool maxed = level > kMaxLevel - 1;
    if (upButton) {
        // The maximum has to be tested apart from the price: at level 5 NextPrice gives 0, which a
        // balance of 30 would cover, and the button would stay open.
        upButton->interactable = !maxed && price <= souls;
    }
    if (upText) {
        upText->color = price <= souls ? kWhite : kGrey;
        // Comes after the price test so that yellow replaces the white a price of 0 would give.
        if (maxed) {
            upText->color = kYellow;
        }
    }
    SetLabel(priceText, maxed ? std::string() : FormatNumber(price));
    SetLabel(upText, maxed ? LangManager::max : LangManager::up);
    Show(soulIcon, level < kMaxLevel);
    SetLabel(gainText, GainText());
}

// What the next level gives: "100 → 120"; at the maximum only what the hero has.
std::string UpgradeItem::GainText() const {
    const Statistic& stat = StatisticOf(type);
    const Settings::ValueTable& values = DataManager::setting.*(stat.value);
    const int level = Level();
    if (level < 0 || static_cast<size_t>(level) >= values.size()) {
        return "";  // a damaged record: no value to show
    }
    const std::string now = ValueText(values[static_cast<size_t>(level)], stat.unit);
    // The last value has no successor. With six values, level 4 shows the fifth and sixth, while
    // level 5 shows the sixth alone.
    if (static_cast<size_t>(level) + 1 >= values.size()) {
        return now;
    }
    return now + " → " + ValueText(values[static_cast<size_t>(level) + 1], stat.unit);
}

void UpgradeItem::SetUpPoints(int level) {
    // All pips go dark first, so a level lower than the one last drawn leaves none lit.
    for (sb::GameObject* pip : upPoint) {
        Show(pip, false);
    }
    // Level 3 lights pips 0, 1 and 2. The second bound keeps a level above the number of pips
    // inside the list, and a negative level lights none.
    for (int i = 0; i < level && i < static_cast<int>(upPoint.size()); ++i) {
        Show(upPoint[static_cast<size_t>(i)], true);
    }
}

void UpgradeItem::BuyUpdate() {
    const int level = Level();
    if (level < 0 || level >= kMaxLevel) {
        return;  // nothing left to buy; the button is never interactable here
    }
    // Taken before the level rises, since afterwards it would be the price of the following level.
    const float price = NextPrice();
    Data& data = DataManager::data;
    // Checked again here, independently of the button's state. A balance equal to the price is
    // enough: 120 souls buy an upgrade at 120 and leave 0.
    if (data.souls < price) {
        return;
    }
    data.souls -= price;
    LevelField() += 1;
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_coin, 1.0f, 0.0f);
    }
    // Saved only after both the souls and the level have changed, so the record written holds the
    // whole purchase.
    DataManager::SaveData();
    // The whole shop is refreshed, not just this row, because a smaller balance can put the other
    // rows' prices out of reach.
    if (UpgradeMenu* shop = UpgradeMenu::instance) {
        shop->UpdateSoulText();
        shop->UpdatePopup();
    }
}
