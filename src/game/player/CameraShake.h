#pragma once

#include "platform/scene/Component.h"

// Lets an authored clip shake the level camera hard: the clip event "ShakeCamera".
class CameraShake : public sb::Component {
public:
    const char* TypeName() const override { return "CameraShake"; }
    CameraShake();

    void ShakeCamera();
};
