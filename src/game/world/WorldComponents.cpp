/*
 * Feeds the game's world component types to the registry it is given, one Add call per type. It
 * keeps no state of its own; the platform's components are registered separately by
 * RegisterEngineComponents.
 */
#include "game/world/WorldComponents.h"

#include "game/world/Activator.h"
#include "game/world/ArmSwitch.h"
#include "game/world/BackToPoolTimer.h"
#include "game/world/CheckPoint.h"
#include "game/world/Crypt.h"
#include "game/world/Crystal.h"
#include "game/world/DamageCollider.h"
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

// The calls follow the alphabetical order of the includes above, so the two lists can be compared
// line by line. A new type needs an entry in both; an include without its Add call still compiles,
// but this function then leaves the type unregistered.
void RegisterWorldComponents(sb::ComponentRegistry& registry) {
    registry.Add<Activator>();
    registry.Add<ArmSwitch>();
    registry.Add<BackToPoolTimer>();
    registry.Add<CheckPoint>();
    registry.Add<Crypt>();
    registry.Add<Crystal>();
    registry.Add<DamageCollider>();
    registry.Add<DamageText>();
    registry.Add<EnemySpawner>();
    registry.Add<FinishLevelZone>();
    registry.Add<FrostZone>();
    registry.Add<HealCollider>();
    registry.Add<MovePlatform>();
    registry.Add<ObjectDestroyer>();
    registry.Add<ParallaxLayer>();
    registry.Add<PlatformPath>();
    registry.Add<PoolObject>();
    registry.Add<PoolSetup>();
    registry.Add<Potion>();
    registry.Add<PotionSpawner>();
    registry.Add<ProjectileController>();
    // ReturnToPool looks for a PoolObject when it wakes, so content that uses it relies on both
    // types being registered.
    registry.Add<ReturnToPool>();
    registry.Add<ScrollingUVs_Layers>();
    registry.Add<Soul>();
    registry.Add<SoulSpawner>();
    // StopPoint has no behaviour, but it is registered so that levels can still place the marker.
    registry.Add<StopPoint>();
    registry.Add<TrapSwitch>();
    registry.Add<TriggerSwitch>();
    registry.Add<ZoneArea>();
}
