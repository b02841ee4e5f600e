#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes every game component known to the content loader by its type name.
void RegisterGameComponents(sb::ComponentRegistry& registry);
