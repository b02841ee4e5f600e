#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/TileOutlines.h"

namespace sb {

class World;
class GameObject;

class ContentReport;

// The places where content loading leans on other engine services; each is one function so
// the service can change without touching the loaders.

// Layer number of a layer name for GameObject::layer; -1 when there is no such layer.
int ContentLayerByName(World& world, std::string_view name);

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
