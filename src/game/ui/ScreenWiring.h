#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

// Small null-safe steps every screen repeats: a screen whose authoring lacks a label or a
// button still works with what it has.
void WireClick(sb::Button* button, std::function<void()> action);
void SetLabel(sb::Text* text, const std::string& value);
void Show(sb::GameObject* object, bool show);

// The T component of each referenced object, in order; nullptr where an object has none.
template <class T>
std::vector<T*> ComponentsOf(const std::vector<sb::GameObject*>& objects) {
    std::vector<T*> out;
    out.reserve(objects.size());
    for (sb::GameObject* o : objects) {
        out.push_back(o ? o->GetComponent<T>() : nullptr);
    }
    return out;
}
