/*
 * Hands the level HUD, the menus and the rows inside them to the component registry. The class
 * goes in as a template argument, so a new type needs two edits here: its header among the
 * includes and its own Add line. No state is kept, and the registry stays the caller's.
 */
#include "game/ui/UiComponents.h"

#include "game/ui/FinishLVL_Menu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ReviveMenu.h"
#include "game/ui/SaveAlert.h"
#include "game/ui/SelectLVL_Item.h"
#include "game/ui/SelectLVL_Menu.h"
#include "game/ui/SettingMenu.h"
#include "game/ui/Tutor.h"
#include "game/ui/TutorialSign.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradeMenu.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterUiComponents(sb::ComponentRegistry& registry) {
    registry.Add<UI_Manager>();
    registry.Add<MainMenu>();
    registry.Add<PauseMenu>();
    registry.Add<SettingMenu>();
    registry.Add<ReviveMenu>();
    registry.Add<SaveAlert>();
    registry.Add<Tutor>();
    registry.Add<TutorialSign>();
    registry.Add<UpgradeMenu>();
    registry.Add<UpgradeItem>();
    registry.Add<SelectLVL_Menu>();
    registry.Add<SelectLVL_Item>();
    registry.Add<FinishLVL_Menu>();
}
