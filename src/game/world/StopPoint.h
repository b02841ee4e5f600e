#pragma once

#include "platform/scene/Component.h"

// A marker for level authoring (where a patrol should end); it does nothing while the game
// runs.
class StopPoint : public sb::Component {
public:
    const char* TypeName() const override { return "StopPoint"; }
};
