#pragma once

#include "platform/scene/Component.h"

// The trigger on top of a moving platform: the hero whose hurt box enters it rides along as a
// child of the platform, and is let go to the scene root when the hurt box leaves.
class MovePlatform : public sb::Component {
public:
    const char* TypeName() const override { return "MovePlatform"; }
    void OnTriggerEnter(const sb::Contact& contact) override;
    void OnTriggerExit(const sb::Contact& contact) override;
};
