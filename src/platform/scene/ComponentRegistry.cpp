/*
 * Keeps one factory per component type name and runs it to build a new component on request.
 * Names() lists the registered names in sorted order, because the factories sit in a std::map.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/services/Log.h"

namespace sb {

void ComponentRegistry::Add(std::string typeName, Factory factory) {
    auto [it, added] = factories_.insert_or_assign(std::move(typeName), std::move(factory));
    if (!added) {
        // typeName may have been moved from by now, so the message reads the key stored in the
        // map.
        Log::Write("component type " + it->first + " registered twice; the later one is used");
    }
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    return factories_.find(typeName) != factories_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) {
        return nullptr;
    }
    return it->second();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace sb
