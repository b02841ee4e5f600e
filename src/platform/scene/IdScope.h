#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sb {

class GameObject;

// The object ids of one instantiation unit: a scene file, one template copy or one map. A
// template instance (or a map) inside the unit keeps its own scope under its id, so "sk1/eye"
// names the object "eye" inside the instance "sk1".
struct IdScope {
    std::map<std::string, GameObject*, std::less<>> objects;
    std::map<std::string, std::unique_ptr<IdScope>, std::less<>> instances;

    // nullptr when nothing has that id (or path of ids).
    GameObject* Resolve(std::string_view id) const;
};

}  // namespace sb
