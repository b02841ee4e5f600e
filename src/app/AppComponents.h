#pragma once

namespace sb {

class ComponentRegistry;

// Every component the game's content may name: the engine's, the game's and the playground's.
void RegisterAllComponents(ComponentRegistry& registry);

}  // namespace sb
