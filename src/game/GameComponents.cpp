#include "game/GameComponents.h"

#include "game/ads/AdmobManager.h"
#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataSaver.h"
#include "game/data/LangManager.h"
#include "game/level/BossStoryManager.h"
#include "game/level/MainManager.h"
#include "game/level/Singleton.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/FinishLVL_Menu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ReviveMenu.h"
#include "game/ui/SelectLVL_Item.h"
#include "game/ui/SelectLVL_Menu.h"
#include "game/ui/SettingMenu.h"
#include "game/ui/Tutor.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradeMenu.h"
#include "game/world/CheckPoint.h"
#include "platform/ComponentRegistry.h"

void RegisterGameComponents(sb::ComponentRegistry& r) {
    r.Add<AdmobManager>();
    r.Add<AudioManager>();
    r.Add<DataManager>();
    r.Add<DataSaver>();
    r.Add<LangManager>();
    r.Add<MainManager>();
    r.Add<Singleton>();
    r.Add<StoryManager>();
    r.Add<BossStoryManager>();
    r.Add<PlayerController>();
    r.Add<UI_Manager>();
    r.Add<MainMenu>();
    r.Add<PauseMenu>();
    r.Add<SettingMenu>();
    r.Add<ReviveMenu>();
    r.Add<Tutor>();
    r.Add<UpgradeMenu>();
    r.Add<UpgradeItem>();
    r.Add<SelectLVL_Menu>();
    r.Add<SelectLVL_Item>();
    r.Add<FinishLVL_Menu>();
    r.Add<CheckPoint>();
}
