/*
 * Registers the boss brains together with the two spell components, UltimateAttack and
 * MeteorShower.
 */
#include "game/bosses/BossComponents.h"

#include "game/bosses/AI_Boss1.h"
#include "game/bosses/AI_Boss2.h"
#include "game/bosses/AI_Boss3.h"
#include "game/bosses/AI_Boss5.h"
#include "game/bosses/AI_mainBoss.h"
#include "game/bosses/MeteorShower.h"
#include "game/bosses/UltimateAttack.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterBossComponents(sb::ComponentRegistry& registry) {
    // CasterBossBrain is left out because it is abstract: CastLog has no body there.
    registry.Add<AI_Boss1>();
    registry.Add<AI_Boss2>();
    registry.Add<AI_Boss3>();
    registry.Add<AI_Boss5>();
    registry.Add<AI_mainBoss>();
    registry.Add<UltimateAttack>();
    registry.Add<MeteorShower>();
}
