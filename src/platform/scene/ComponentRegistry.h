#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace sb {

// Maps the component type names that content files use to factories. The engine registers its
// components in RegisterEngineComponents, the game its own; the content library only reads.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // A second factory for one name replaces the first (and says so in the log).
    void Add(std::string typeName, Factory factory);
    // Registers T under its own TypeName().
    template <class T>
    void Add() {
        Add(T().TypeName(), [] {
            auto component = std::make_unique<T>();
            component->DeclareFrameHooks(FrameHooksOf<T>());
            return component;
        });
    }

    bool Has(std::string_view typeName) const;
    // nullptr when the name is not registered.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace sb
