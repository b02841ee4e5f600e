#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Math.h"

namespace sb {

class World;
class GameObject;

// Where the world gets its scenes and templates from (the content library in the game, small
// hand-made sources in tests).
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual int SceneCount() const = 0;
    virtual std::string SceneName(int buildIndex) const = 0;
    // -1 when there is no scene of that name.
    virtual int SceneIndex(std::string_view name) const = 0;
    // Creates the scene's root objects in the world (not yet woken); false on a fault, which
    // the source has logged.
    virtual bool BuildScene(World& world, int buildIndex) = 0;
    // Creates a whole copy of a template, not yet woken; nullptr (and a log line) when unknown.
    virtual GameObject* BuildTemplate(World& world, std::string_view templateName,
                                      GameObject* parent) = 0;
};

}  // namespace sb
