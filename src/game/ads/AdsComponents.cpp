/*
 * Makes the registry aware of this folder's one component type.
 */
#include "game/ads/AdsComponents.h"

#include "game/ads/AdmobManager.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterAdsComponents(sb::ComponentRegistry& registry) {
    registry.Add<AdmobManager>();
}
