#include "game/GameComponents.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataSaver.h"
#include "game/data/LangManager.h"
#include "game/ads/AdmobManager.h"
#include "game/level/MainManager.h"
#include "game/level/Singleton.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/UI_Manager.h"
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
    r.Add<PlayerController>();
    r.Add<UI_Manager>();
    r.Add<CheckPoint>();
}
