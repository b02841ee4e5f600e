#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the HUD, menus, level select, shop and level complete screen known to the content loader by
// their type names. A new component of this folder is added here.
void RegisterUiComponents(sb::ComponentRegistry& registry);
