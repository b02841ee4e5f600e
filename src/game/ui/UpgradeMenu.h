#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

class UpgradeItem;

// The upgrade shop popup: one row per hero statistic, the soul balance and a rewarded video
// for souls. It refreshes itself whenever it is shown.
// Authored fields: "item" (ids of the rows, refreshed in this order); "SoulText" (balance);
// "soulsButtonText" (label of the video button); "soulsButton", "closeButton".
class UpgradeMenu : public sb::Component {
public:
    const char* TypeName() const override { return "UpgradeMenu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdatePopup();
    void UpdateSoulText();
    void Close();
    void SoulsForVideo();

    static UpgradeMenu* instance;

    std::vector<UpgradeItem*> item;
    sb::Text* SoulText = nullptr;
    sb::Text* soulsButtonText = nullptr;

    sb::Button* soulsButton = nullptr;
    sb::Button* closeButton = nullptr;

private:
    std::vector<sb::GameObject*> itemObjects_;
};
