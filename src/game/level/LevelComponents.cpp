/*
 * Adds each level component type to the registry the caller passes in, so that content naming
 * those types can be built.
 */
#include "game/level/LevelComponents.h"

#include "game/level/BossStoryManager.h"
#include "game/level/MainManager.h"
#include "game/level/Singleton.h"
#include "game/level/StoryManager.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterLevelComponents(sb::ComponentRegistry& registry) {
    registry.Add<MainManager>();
    registry.Add<Singleton>();
    registry.Add<StoryManager>();
    registry.Add<BossStoryManager>();
}
