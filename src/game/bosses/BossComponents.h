#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the boss brains known to the content loader by their type names. A new
// component of this folder is added here.
void RegisterBossComponents(sb::ComponentRegistry& registry);
