#pragma once

#include <string>

#include "app/bot/BotHands.h"

class UpgradeItem;

namespace sb {

class World;

// The bot on the level complete screen: closes the rate request, opens the upgrade shop, buys
// what the souls afford as a player saving for nothing in particular would (always the
// cheapest next level, health first on a tie), closes the shop and taps "Next". Every step is
// a tap on a button as it is drawn, a tenth of a second apart.
class BotShopper {
public:
    explicit BotShopper(World& world) : world_(world), hands_(world) {}

    // One step; true once "Next" has been tapped.
    bool Think();
    // Ready for the next level complete screen.
    void Reset();

    int bought() const { return bought_; }
    const std::string& purchases() const { return purchases_; }

private:
    UpgradeItem* Cheapest() const;

    World& world_;
    BotHands hands_;
    float tapTimer_ = 0.0f;
    bool shopped_ = false;
    bool next_ = false;
    int bought_ = 0;
    std::string purchases_;  // "hp 1, damage 1": each statistic bought and its new level
};

}  // namespace sb
