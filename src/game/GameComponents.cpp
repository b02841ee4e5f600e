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
#include "game/player/CameraController.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDetector.h"
#include "game/ui/FinishLVL_Menu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/ReviveMenu.h"
#include "game/ui/SelectLVL_Item.h"
#include "game/ui/SelectLVL_Menu.h"
#include "game/ui/SettingMenu.h"
#include "game/ui/Tutor.h"
#include "game/ui/TutorialSign.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradeMenu.h"
#include "game/world/BackToPoolTimer.h"
#include "game/world/CheckPoint.h"
#include "game/world/DamageCollider.h"
// Enemies and world objects.
#include "game/enemies/AI_melee.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/Detector.h"
#include "game/enemies/EnemyController.h"
#include "game/world/Activator.h"
#include "game/world/ArmSwitch.h"
#include "game/world/BackToPoolTimer.h"
#include "game/world/DamageText.h"
#include "game/world/EnemySpawner.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/FrostZone.h"
#include "game/world/HealCollider.h"
#include "game/world/MovePlatform.h"
#include "game/world/ObjectDestroyer.h"
#include "game/world/ParallaxLayer.h"
#include "game/world/PlatformPath.h"
#include "game/world/PoolObject.h"
#include "game/world/PoolSetup.h"
#include "game/world/Potion.h"
#include "game/world/PotionSpawner.h"
#include "game/world/ProjectileController.h"
#include "game/world/ReturnToPool.h"
#include "game/world/ScrollingUVs_Layers.h"
#include "game/world/Soul.h"
#include "game/world/SoulSpawner.h"
#include "game/world/StopPoint.h"
#include "game/world/TrapSwitch.h"
#include "game/world/TriggerSwitch.h"
#include "game/world/ZoneArea.h"
#include "platform/scene/ComponentRegistry.h"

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
    r.Add<TutorialSign>();
    r.Add<UpgradeMenu>();
    r.Add<UpgradeItem>();
    r.Add<SelectLVL_Menu>();
    r.Add<SelectLVL_Item>();
    r.Add<FinishLVL_Menu>();
    r.Add<PlayerDetector>();
    r.Add<CameraController>();
    r.Add<CameraShake>();
    r.Add<CheckPoint>();
    r.Add<FinishLevelZone>();
    r.Add<DamageCollider>();
    r.Add<HealCollider>();
    r.Add<FrostZone>();
    r.Add<Potion>();
    r.Add<MovePlatform>();
    r.Add<PoolSetup>();
    r.Add<PoolObject>();
    r.Add<ReturnToPool>();
    r.Add<BackToPoolTimer>();
    r.Add<ObjectDestroyer>();
    // Enemies and world objects.
    r.Add<AI_melee>();
    r.Add<CharacterEffect>();
    r.Add<Detector>();
    r.Add<EnemyController>();
    r.Add<Activator>();
    r.Add<ArmSwitch>();
    r.Add<DamageText>();
    r.Add<EnemySpawner>();
    r.Add<ParallaxLayer>();
    r.Add<PlatformPath>();
    r.Add<PotionSpawner>();
    r.Add<ProjectileController>();
    r.Add<ScrollingUVs_Layers>();
    r.Add<Soul>();
    r.Add<SoulSpawner>();
    r.Add<StopPoint>();
    r.Add<TrapSwitch>();
    r.Add<TriggerSwitch>();
    r.Add<ZoneArea>();
}
