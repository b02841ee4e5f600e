#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/TileOutlines.h"

namespace sb {

class World;
class GameObject;

class ContentReport;
struct PhysicsSettings;

// The places where content loading leans on other engine services; each is one function so
// the service can change without touching the loaders.

// Gives the world's physics the content's layers and which of them meet (at each scene load).
void ApplyContentLayers(World& world, const PhysicsSettings& settings);
// The same for a world that has none yet (one that builds from content without a scene).
void EnsureContentLayers(World& world, const PhysicsSettings& settings);
// Layer number of a layer name for GameObject::layer, once the layers are applied; -1 when the
// content has no such layer.
int ContentLayerByName(World& world, const PhysicsSettings& settings, std::string_view name);

// Collision outlines of the solid tiles of one map layer, tile units, y up.
std::vector<OutlineLoop> ContentChainOutlines(const TileSolidMask& mask);

// Every event of the animation machine on `object` must call a name that one of the object's
// components registers (at construction); each one that none answers is a fault at `place`.
void CheckAnimationCalls(const GameObject& object, const std::string& file,
                         const std::string& place, ContentReport& report);

// Checks one animation state machine file, reporting every fault against `shownName`.
void ValidateAnimationFile(const std::string& path, const std::string& shownName,
                           ContentReport& report);

}  // namespace sb
