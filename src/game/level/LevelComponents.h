#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the level controller, the persistent singleton and the stories known to the content loader
// by their type names. A new component of this folder is added here.
void RegisterLevelComponents(sb::ComponentRegistry& registry);
