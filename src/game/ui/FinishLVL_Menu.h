#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// The level complete screen "Menu_finishLVL": the souls and kills of the attempt, next,
// restart, menu and the upgrade shop; now and then a request to rate the game, and a card
// for the full edition.
// Authored fields: "UpgradePopup", "FullGamePopup", "RatePopup" (objects); "soulCount",
// "killCount" and the labels "toMenuText", "restartText", "upText", "nextText",
// "lvlCompleteText", "soulGetText", "killGetText", "rateDialogText", "rateButtonText",
// "fullText", "fullButtonText"; the buttons "nextButton", "restartButton", "toMenuButton",
// "upgradeButton", "rateButton", "rateCloseButton", "fullGameButton", "fullGameCloseButton";
// the store settings "storePageUrl" (the store's application page, to which the id is
// appended as the value of its "id" query parameter), "applicationId" (this game) and
// "fullGameId" (the full edition).
class FinishLVL_Menu : public sb::Component {
public:
    const char* TypeName() const override { return "FinishLVL_Menu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;

    void UpdatePopup();
    void ShowRate(bool show);
    void Rate();
    void CloseRate();
    void NextLVL();
    void Restart();
    void ToMenu();
    void UpgradeMenu();
    void OpenFullGame();
    void CloseFullGame();

    // The store page address of an application.
    std::string StorePage(const std::string& applicationIdentifier) const;

    sb::GameObject* UpgradePopup = nullptr;
    sb::GameObject* FullGamePopup = nullptr;
    sb::GameObject* RatePopup = nullptr;
    sb::Text* soulCount = nullptr;
    sb::Text* killCount = nullptr;
    sb::Text* toMenuText = nullptr;
    sb::Text* restartText = nullptr;
    sb::Text* upText = nullptr;
    sb::Text* nextText = nullptr;
    sb::Text* lvlCompleteText = nullptr;
    sb::Text* soulGetText = nullptr;
    sb::Text* killGetText = nullptr;
    sb::Text* rateDialogText = nullptr;
    sb::Text* rateButtonText = nullptr;
    sb::Text* fullText = nullptr;
    sb::Text* fullButtonText = nullptr;

    sb::Button* nextButton = nullptr;
    sb::Button* restartButton = nullptr;
    sb::Button* toMenuButton = nullptr;
    sb::Button* upgradeButton = nullptr;
    sb::Button* rateButton = nullptr;
    sb::Button* rateCloseButton = nullptr;
    sb::Button* fullGameButton = nullptr;
    sb::Button* fullGameCloseButton = nullptr;

    std::string storePageUrl = "https://play.google.com/store/apps/details?id=";
    std::string applicationId;
    std::string fullGameId;
};
