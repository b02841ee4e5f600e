/*
 * Works through the menus at the end of a level by tapping their buttons: it closes the rating
 * popup, opens the shop, buys upgrades cheapest first, closes the shop and moves on. Think is
 * called repeatedly and makes at most one tap per call, spaced by a timer, so the menus can react
 * in between. The shopped_ and next_ flags remember how far it got, and Reset must clear them
 * before another round of shopping.
 */
#include "app/bot/BotShopper.h"

#include "game/data/DataManager.h"
#include "game/ui/FinishLVL_Menu.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradeMenu.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"

namespace sb {
namespace {

constexpr float kTapInterval = 0.1f;

const char* StatName(UpgradeItem::Type type) {
    switch (type) {
        case UpgradeItem::Type::damage:
            return "damage";
        case UpgradeItem::Type::hp:
            return "hp";
        case UpgradeItem::Type::blink_cd:
            return "blink_cd";
        case UpgradeItem::Type::ulta_cd:
            return "ulta_cd";
        case UpgradeItem::Type::ulta_damage:
            return "ulta_damage";
        case UpgradeItem::Type::crit_chance:
            return "crit_chance";
        case UpgradeItem::Type::crit_damage:
            return "crit_damage";
    }
    return "?";
}

// Health, then damage, then the rest in the shop's order: what a player reaches for first.
int Preference(UpgradeItem::Type type) {
    switch (type) {
        case UpgradeItem::Type::hp:
            return 0;
        case UpgradeItem::Type::damage:
            return 1;
        default:
            // Starting at 2 keeps the other stats behind hp and damage whatever their place in the
            // enum.
            return 2 + static_cast<int>(type);
    }
}

bool Tappable(const Button* b) {
    return b && b->interactable && b->IsActiveAndEnabled();
}

bool Shown(const GameObject* o) {
    return o && o->ActiveInHierarchy();
}

}  // namespace

// Until this runs, next_ stays set and Think returns true without looking at a menu.
void BotShopper::Reset() {
    tapTimer_ = 0.0f;
    shopped_ = false;
    next_ = false;
    bought_ = 0;
    purchases_.clear();
}

// Null when there is no upgrade menu or no row is below the top level. Equal prices go to the
// preferred stat: hp and damage both at 100 gives hp.
UpgradeItem* BotShopper::Cheapest() const {
    UpgradeItem* best = nullptr;
    if (!UpgradeMenu::instance) {
        return nullptr;
    }
    for (UpgradeItem* row : UpgradeMenu::instance->item) {
        if (!row || row->Level() >= UpgradeItem::kMaxLevel) {
            continue;
        }
        if (!best || row->NextPrice() < best->NextPrice() ||
            (row->NextPrice() == best->NextPrice() &&
             Preference(row->type) < Preference(best->type))) {
            best = row;
        }
    }
    return best;
}

// Returns true once the next-level button has been tapped, and false while there is still
// something to do.
bool BotShopper::Think() {
    if (next_) {
        return true;
    }
    tapTimer_ -= world_.clock.UnscaledDeltaTime();
    const std::vector<FinishLVL_Menu*> menus = world_.FindComponents<FinishLVL_Menu>();
    if (menus.empty() || tapTimer_ > 0.0f) {
        return false;
    }
    FinishLVL_Menu& menu = *menus.front();
    // The wait starts again even if no button turns out to be tappable, so a blocked menu is tried
    // again at the same pace.
    tapTimer_ = kTapInterval;
    if (Shown(menu.RatePopup) && Tappable(menu.rateCloseButton)) {
        hands_.Tap(menu.rateCloseButton);
        return false;
    }
    const bool shopOpen = Shown(menu.UpgradePopup);
    if (!shopped_ && !shopOpen) {
        if (Tappable(menu.upgradeButton)) {
            hands_.Tap(menu.upgradeButton);
        }
        return false;
    }
    if (shopOpen) {
        UpgradeItem* row = Cheapest();
        // Shopping ends as soon as the cheapest row cannot be tapped; dearer rows are not tried.
        if (!shopped_ && row && Tappable(row->upButton)) {
            const float price = row->NextPrice();
            hands_.Tap(row->upButton);
            ++bought_;
            purchases_ += (purchases_.empty() ? "" : ", ") + std::string(StatName(row->type)) +
                          " " + std::to_string(row->Level() + 1);
            Log::Write("bot: buying " + std::string(StatName(row->type)) + " for " +
                       std::to_string(static_cast<int>(price)) + " souls");
            return false;
        }
        // Set before the shop closes, so if the close button is not ready, later calls only retry
        // closing and buy nothing more.
        shopped_ = true;
        if (UpgradeMenu::instance && Tappable(UpgradeMenu::instance->closeButton)) {
            hands_.Tap(UpgradeMenu::instance->closeButton);
        }
        return false;
    }
    if (Tappable(menu.nextButton)) {
        Log::Write("bot: on to the next level with " +
                   std::to_string(static_cast<int>(DataManager::data.souls)) + " souls");
        hands_.Tap(menu.nextButton);
        next_ = true;
    }
    return next_;
}

}  // namespace sb
