#pragma once

namespace sb {
class ComponentRegistry;
}

// Makes the ad manager known to the content loader by their type names. A new
// component of this folder is added here.
void RegisterAdsComponents(sb::ComponentRegistry& registry);
