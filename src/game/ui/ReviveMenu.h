#pragma once

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// The revive popup the HUD shows after a death while a rewarded video is ready: rise where
// the hero fell for a video, or go back to the checkpoint.
// Authored fields: "panelText", "yesText", "noText" (labels); "yesButton", "noButton".
class ReviveMenu : public sb::Component {
public:
    const char* TypeName() const override { return "ReviveMenu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdatePopup();
    void ReviveYes();
    void ReviveNo();

    static ReviveMenu* instance;

    sb::Text* panelText = nullptr;
    sb::Text* yesText = nullptr;
    sb::Text* noText = nullptr;

    sb::Button* yesButton = nullptr;
    sb::Button* noButton = nullptr;
};
