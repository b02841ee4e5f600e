#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the enemy body, its sensors, its health bar and the enemy brains known to the content
// loader by their type names. A new component of this folder is added here.
void RegisterEnemyComponents(sb::ComponentRegistry& registry);
