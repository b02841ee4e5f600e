#pragma once

#include "platform/Component.h"

// The rider trigger of a moving platform: the hero whose hurtbox touches it rides along as a
// child of the platform (this object's parent) and is let go when the contact ends.
class MovePlatform : public sb::Component {
public:
    const char* TypeName() const override { return "MovePlatform"; }
    void OnTriggerEnter(const sb::Contact& contact) override;
    void OnTriggerExit(const sb::Contact& contact) override;
};
