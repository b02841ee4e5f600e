#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace sb {

// A developer button that opens another scene (the playground's way to the gallery and back).
// Authored fields: "scene" (its name); the component sits on the Button's object.
class SceneLink : public Component {
public:
    const char* TypeName() const override { return "SceneLink"; }
    void Read(Fields& fields) override;
    void Start() override;

    std::string scene;
};

}  // namespace sb
