#pragma once

namespace sb {

class ComponentRegistry;

// Registers every component the engine itself provides under its content type name.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace sb
