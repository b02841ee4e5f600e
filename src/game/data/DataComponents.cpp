/*
 * Hands the audio, save and language component types to the given registry, one Add call each, and
 * keeps no state.
 */
#include "game/data/DataComponents.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataSaver.h"
#include "game/data/LangManager.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterDataComponents(sb::ComponentRegistry& registry) {
    registry.Add<AudioManager>();
    registry.Add<DataManager>();
    registry.Add<DataSaver>();
    registry.Add<LangManager>();
}
