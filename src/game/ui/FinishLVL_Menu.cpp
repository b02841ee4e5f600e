/*
 * Shows the result of the finished level and sends the player on from there. Read binds the
 * authored objects, Awake ties each button to a method, and Start fills the labels and decides
 * whether to ask for a rating. The counts, the level and the rating history come from the shared
 * DataManager::data, and changes to the rating history are saved at once. Scene indices follow
 * level numbers, so the buttons for next and restart work out their target from currCompletedLVL.
 */
#include "game/ui/FinishLVL_Menu.h"

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/ScreenWiring.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The strings must match the field names in the authored screen, so a rename here needs the same
// rename there.
void FinishLVL_Menu::Read(sb::Fields& f) {
    f.GetRef("UpgradePopup", UpgradePopup);
    f.GetRef("FullGamePopup", FullGamePopup);
    f.GetRef("RatePopup", RatePopup);
    f.GetRef("soulCount", soulCount);
    f.GetRef("killCount", killCount);
    f.GetRef("toMenuText", toMenuText);
    f.GetRef("restartText", restartText);
    f.GetRef("upText", upText);
    f.GetRef("nextText", nextText);
    f.GetRef("lvlCompleteText", lvlCompleteText);
    f.GetRef("soulGetText", soulGetText);
    f.GetRef("killGetText", killGetText);
    f.GetRef("rateDialogText", rateDialogText);
    f.GetRef("rateButtonText", rateButtonText);
    f.GetRef("fullText", fullText);
    f.GetRef("fullButtonText", fullButtonText);
    f.GetRef("nextButton", nextButton);
    f.GetRef("restartButton", restartButton);
    f.GetRef("toMenuButton", toMenuButton);
    f.GetRef("upgradeButton", upgradeButton);
    f.GetRef("rateButton", rateButton);
    f.GetRef("rateCloseButton", rateCloseButton);
    f.GetRef("fullGameButton", fullGameButton);
    f.GetRef("fullGameCloseButton", fullGameCloseButton);
    f.Get("storePageUrl", storePageUrl);
    f.Get("applicationId", applicationId);
    f.Get("fullGameId", fullGameId);
}

// The handlers capture this component by bare pointer, so it must live as long as the buttons can
// be clicked.
void FinishLVL_Menu::Awake() {
    WireClick(nextButton, [this] { NextLVL(); });
    WireClick(restartButton, [this] { Restart(); });
    WireClick(toMenuButton, [this] { ToMenu(); });
    WireClick(upgradeButton, [this] { UpgradeMenu(); });
    WireClick(rateButton, [this] { Rate(); });
    WireClick(rateCloseButton, [this] { CloseRate(); });
    WireClick(fullGameButton, [this] { OpenFullGame(); });
    WireClick(fullGameCloseButton, [this] { CloseFullGame(); });
}

void FinishLVL_Menu::Start() {
    UpdatePopup();
    const Data& data = DataManager::data;
    const int level = data.currCompletedLVL;
    // Asks only after levels 1, 6 and 12, and not once the player has rated. ShowRate raises the
    // count each time, so counts 0, 1 and 2 allow a request and 3 ends them. Replaying level 1
    // uses up a request too.
    if (!data.rated && data.rateShowCount <= 2 && (level == 1 || level == 6 || level == 12)) {
        ShowRate(true);
    }
}

// Rewrites every label from the current data and language, so it can be called again after either
// changes.
void FinishLVL_Menu::UpdatePopup() {
    SetLabel(soulCount, "x" + FormatNumber(DataManager::data.currSouls));
    SetLabel(killCount, "x" + FormatNumber(DataManager::data.currKills));
    SetLabel(toMenuText, LangManager::to_menu);
    SetLabel(restartText, LangManager::restart);
    SetLabel(upText, LangManager::up);
    SetLabel(nextText, LangManager::next);
    SetLabel(lvlCompleteText, LangManager::lvl_complete);
    SetLabel(soulGetText, LangManager::soul_get);
    SetLabel(killGetText, LangManager::kill_get);
    SetLabel(rateDialogText, LangManager::rate_dialog);
    SetLabel(rateButtonText, LangManager::rate_button);
    SetLabel(fullText, LangManager::fullgame_text);
    SetLabel(fullButtonText, LangManager::fullgame_button);
}

// Showing counts as a request and is saved immediately, so it still counts if the game is closed
// with the popup open. Hiding changes no count and does not bring the full-edition card back.
void FinishLVL_Menu::ShowRate(bool show) {
    if (show) {
        DataManager::data.rateShowCount += 1;
        DataManager::SaveData();
        // One request at a time: the full-edition card waits for another visit rather than
        // standing under the rating and coming back once it is answered.
        Show(FullGamePopup, false);
    }
    Show(RatePopup, show);
}

// Pressing the button is what counts as rated; nothing comes back from the store page. The flag is
// saved before the page opens, so it holds even if the player does not return to the game.
void FinishLVL_Menu::Rate() {
    DataManager::data.rated = true;
    DataManager::SaveData();
    world().system().OpenURL(StorePage(applicationId));
    ShowRate(false);
}

void FinishLVL_Menu::CloseRate() {
    ShowRate(false);
}

void FinishLVL_Menu::NextLVL() {
    // After level 6 this loads scene 7.
    world().LoadScene(DataManager::data.currCompletedLVL + 1);
}

void FinishLVL_Menu::Restart() {
    // The completed level's number is itself the index of its scene, so no offset is needed.
    world().LoadScene(DataManager::data.currCompletedLVL);
}

void FinishLVL_Menu::ToMenu() {
    world().LoadScene(0);
}

void FinishLVL_Menu::UpgradeMenu() {
    Show(UpgradePopup, true);
}

void FinishLVL_Menu::OpenFullGame() {
    // Uses the full edition's id rather than this game's, and leaves the card open behind the
    // page.
    world().system().OpenURL(StorePage(fullGameId));
}

void FinishLVL_Menu::CloseFullGame() {
    Show(FullGamePopup, false);
}

// Only the identifier is encoded. The prefix is already an address ending in its query parameter,
// and encoding it would break its separators.
std::string FinishLVL_Menu::StorePage(const std::string& applicationIdentifier) const {
    return storePageUrl + sb::SystemServices::PercentEncode(applicationIdentifier);
}
