/*
 * Fills the registry with the component types that content can name: the engine's and the game's
 * through their own functions, then four from this layer directly.
 */
#include "app/AppComponents.h"

#include "app/Gallery.h"
#include "app/Playground.h"
#include "app/PlaygroundZone.h"
#include "app/SceneLink.h"
#include "game/GameComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/EngineComponents.h"

namespace sb {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    registry.Add<Gallery>();
    registry.Add<Playground>();
    registry.Add<PlaygroundZone>();
    registry.Add<SceneLink>();
}

}  // namespace sb
