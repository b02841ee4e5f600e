/*
 * Hands each concrete component class of the enemies to the registry, one template call per class,
 * which is why the headers of all of them are included. EnemyBrain has no entry of its own because
 * it is abstract: objects carry one of the concrete classes instead.
 */
#include "game/enemies/EnemyComponents.h"

#include "game/enemies/AI_fly.h"
#include "game/enemies/AI_harpy.h"
#include "game/enemies/AI_melee.h"
#include "game/enemies/AI_monk.h"
#include "game/enemies/AI_range.h"
#include "game/enemies/AI_runner.h"
#include "game/enemies/AI_shaman.h"
#include "game/enemies/AI_shieldman.h"
#include "game/enemies/AI_walkTrap.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/Detector.h"
#include "game/enemies/EnemyController.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterEnemyComponents(sb::ComponentRegistry& registry) {
    registry.Add<EnemyController>();
    registry.Add<Detector>();
    registry.Add<CharacterEffect>();
    registry.Add<AI_melee>();
    registry.Add<AI_runner>();
    registry.Add<AI_shaman>();
    registry.Add<AI_shieldman>();
    registry.Add<AI_walkTrap>();
    registry.Add<AI_range>();
    registry.Add<AI_monk>();
    registry.Add<AI_fly>();
    registry.Add<AI_harpy>();
}
