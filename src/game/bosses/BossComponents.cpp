#include "game/bosses/BossComponents.h"

#include "platform/scene/ComponentRegistry.h"

void RegisterBossComponents(sb::ComponentRegistry& registry) {
    // None yet: each boss brain adds itself here.
    (void)registry;
}
