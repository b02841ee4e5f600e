#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// One row of the upgrade shop: a hero statistic's name, its level as five pips, what the next
// level gives ("100 → 120"), the price of the next level and the buy button.
// Authored fields: "itemType" (the row's `type`; "type" itself names the component in content:
// "damage", "hp", "blink_cd", "ulta_cd", "ulta_damage", "crit_chance", "crit_damage"); "priceText",
// "nameText", "upText", "gainText" (labels); "upPoint" (ids of the five pips); "upButton";
// "soulIcon".
class UpgradeItem : public sb::Component {
public:
    enum class Type {
        damage = 0,
        hp = 1,
        blink_cd = 2,
        ulta_cd = 3,
        ulta_damage = 4,
        crit_chance = 5,
        crit_damage = 6
    };
    static constexpr int kMaxLevel = 5;

    const char* TypeName() const override { return "UpgradeItem"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    void UpdateItem();
    void SetUpPoints(int level);
    void BuyUpdate();

    // The statistic's upgrade level in the save record, and the price of its next level (0 at
    // the maximum).
    int Level() const;
    float NextPrice() const;
    std::string GainText() const;

    Type type = Type::damage;
    sb::Text* priceText = nullptr;
    sb::Text* nameText = nullptr;
    std::vector<sb::GameObject*> upPoint;
    sb::Button* upButton = nullptr;
    sb::Text* upText = nullptr;
    sb::GameObject* soulIcon = nullptr;
    sb::Text* gainText = nullptr;

private:
    int& LevelField() const;
};
