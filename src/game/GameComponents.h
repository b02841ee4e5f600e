#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes every game component known to the content loader by its type name: each subsystem
// registers its own (src/game/<subsystem>/<Subsystem>Components.cpp).
void RegisterGameComponents(sb::ComponentRegistry& registry);
