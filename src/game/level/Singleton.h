#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

// Keeps its object alive across scene loads, once: a later copy (the scene that made the first
// one loaded again) destroys its own object.
class Singleton : public sb::Component {
public:
    const char* TypeName() const override { return "Singleton"; }
    void Awake() override;
    void OnDestroy() override;

private:
    static Singleton* instance;
};
