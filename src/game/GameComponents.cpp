/*
 * Hands one registry to the registration function of each of the eight subsystems in turn, from
 * data to ads; a new subsystem joins the game by adding its include and its call here.
 */
#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/bosses/BossComponents.h"
#include "game/data/DataComponents.h"
#include "game/enemies/EnemyComponents.h"
#include "game/level/LevelComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/ui/UiComponents.h"
#include "game/world/WorldComponents.h"

void RegisterGameComponents(sb::ComponentRegistry& registry) {
    RegisterDataComponents(registry);
    RegisterLevelComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterBossComponents(registry);
    RegisterWorldComponents(registry);
    RegisterUiComponents(registry);
    RegisterAdsComponents(registry);
}
