#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes pools, projectiles, souls, spawners, zones, switches, platforms and scenery known to the
// content loader by their type names. A new component of this folder is added here.
void RegisterWorldComponents(sb::ComponentRegistry& registry);
