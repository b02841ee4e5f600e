#include "app/AppComponents.h"

#include "app/Playground.h"
#include "app/PlaygroundZone.h"
#include "game/GameComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineComponents.h"

namespace sb {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    registry.Add<Playground>();
    registry.Add<PlaygroundZone>();
}

}  // namespace sb
