/*
 * Adds the hero's controller, its sensor and the two camera components to the given registry, and
 * keeps no state of its own.
 */
#include "game/player/PlayerComponents.h"

#include "game/player/CameraController.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDetector.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterPlayerComponents(sb::ComponentRegistry& registry) {
    registry.Add<PlayerController>();
    registry.Add<PlayerDetector>();
    registry.Add<CameraController>();
    registry.Add<CameraShake>();
}
