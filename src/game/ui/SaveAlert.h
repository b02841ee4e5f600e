#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
class World;
}  // namespace sb

// Tells the player that progress is not reaching the storage, and why (full or read-only
// storage, a save that could not be read), with a retry. Game time stands still while it is
// open, so nothing happens to the hero behind it. Made from the template "save_alert" in the
// scene where a save first fails, above everything else on the screen.
// Authored fields: "titleText", "reasonText", "retryText", "closeText" (labels);
// "retryButton", "closeButton".
class SaveAlert : public sb::Component {
public:
    const char* TypeName() const override { return "SaveAlert"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // Opens the alert with the reason (making it in this scene when needed).
    static void Show(sb::World& world, const std::string& reason);
    // Closes the open alert, if any.
    static void Hide();

    void Retry();
    void Close();

    static SaveAlert* instance;

    sb::Text* titleText = nullptr;
    sb::Text* reasonText = nullptr;
    sb::Text* retryText = nullptr;
    sb::Text* closeText = nullptr;
    sb::Button* retryButton = nullptr;
    sb::Button* closeButton = nullptr;

private:
    void Open(const std::string& reason);
    void ShowTexts();

    std::string reason_;
    bool froze_ = false;
    float timeScaleBefore_ = 1.0f;
};
