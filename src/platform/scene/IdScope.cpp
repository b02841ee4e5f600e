/*
 * Takes one id off the front per call, so "a/b/c" goes through instances "a" and "b", then looks
 * up "c" among the objects.
 */
#include "platform/scene/IdScope.h"

namespace sb {

GameObject* IdScope::Resolve(std::string_view id) const {
    size_t slash = id.find('/');
    if (slash == std::string_view::npos) {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
    auto inner = instances.find(id.substr(0, slash));
    if (inner == instances.end() || !inner->second) {
        return nullptr;
    }
    return inner->second->Resolve(id.substr(slash + 1));
}

}  // namespace sb
