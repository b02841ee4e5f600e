#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the save, the settings, languages and sound known to the content loader by their type
// names. A new component of this folder is added here.
void RegisterDataComponents(sb::ComponentRegistry& registry);
