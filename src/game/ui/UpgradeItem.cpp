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

// What each row sells: its name in content, its level in the save record, its prices and its
// label.
struct Statistic {
    const char* name;
    int32_t Data::*level;
    Settings::PriceTable Settings::*price;
    std::string* label;
};

const std::array<Statistic, 7>& Statistics() {
    static const std::array<Statistic, 7> table = {{
        {"damage", &Data::lvl_damage, &Settings::price_damage, &LangManager::up_damage},
        {"hp", &Data::lvl_hp, &Settings::price_hp, &LangManager::up_hp},
        {"blink_cd", &Data::lvl_blinkCD, &Settings::price_blinkCD, &LangManager::up_blinkCD},
        {"ulta_cd", &Data::lvl_ultimateCD, &Settings::price_ultaCD, &LangManager::up_ultaCD},
        {"ulta_damage", &Data::lvl_ultimateDamage, &Settings::price_ultaDamage,
         &LangManager::up_ultaDamage},
        {"crit_chance", &Data::lvl_critChance, &Settings::price_critChance,
         &LangManager::up_critChance},
        {"crit_damage", &Data::lvl_critMult, &Settings::price_critDamage,
         &LangManager::up_critDamage},
    }};
    return table;
}

const Statistic& StatisticOf(UpgradeItem::Type type) {
    return Statistics()[static_cast<size_t>(type)];
}

const sb::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const sb::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const sb::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace

void UpgradeItem::Read(sb::Fields& f) {
    std::string name;
    if (f.Get("itemType", name)) {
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
}

void UpgradeItem::Awake() {
    WireClick(upButton, [this] { BuyUpdate(); });
}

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

void UpgradeItem::UpdateItem() {
    const int level = Level();
    const float price = NextPrice();
    const float souls = DataManager::data.souls;
    SetLabel(nameText, *StatisticOf(type).label);
    SetUpPoints(level);
    const bool maxed = level > kMaxLevel - 1;
    if (upButton) {
        upButton->interactable = !maxed && price <= souls;
    }
    if (upText) {
        upText->color = price <= souls ? kWhite : kGrey;
        if (maxed) {
            upText->color = kYellow;
        }
    }
    SetLabel(priceText, maxed ? std::string() : FormatNumber(price));
    SetLabel(upText, maxed ? LangManager::max : LangManager::up);
    Show(soulIcon, level < kMaxLevel);
}

void UpgradeItem::SetUpPoints(int level) {
    for (sb::GameObject* pip : upPoint) {
        Show(pip, false);
    }
    for (int i = 0; i < level && i < static_cast<int>(upPoint.size()); ++i) {
        Show(upPoint[static_cast<size_t>(i)], true);
    }
}

void UpgradeItem::BuyUpdate() {
    const int level = Level();
    if (level < 0 || level >= kMaxLevel) {
        return;  // nothing left to buy; the button is never interactable here
    }
    const float price = NextPrice();
    Data& data = DataManager::data;
    if (data.souls < price) {
        return;
    }
    data.souls -= price;
    LevelField() += 1;
    if (AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.clip_coin, 1.0f, 0.0f);
    }
    DataManager::SaveData();
    if (UpgradeMenu* shop = UpgradeMenu::instance) {
        shop->UpdateSoulText();
        shop->UpdatePopup();
    }
}
