#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the hero, its sensors and the camera known to the content loader by their type names. A new
// component of this folder is added here.
void RegisterPlayerComponents(sb::ComponentRegistry& registry);
