#pragma once

#include "platform/Component.h"

// An object that is not pooled but blinks out and is destroyed: the routine "Life" waits,
// hides and shows the sprite of child 0 three times (1.2 seconds in all) and destroys the
// object, `lifeTime` seconds after StartLife when that is at least 1.2.
// Authored fields: "lifeTime".
class ObjectDestroyer : public sb::Component {
public:
    const char* TypeName() const override { return "ObjectDestroyer"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    void StartLife();

    float lifeTime = 5.0f;

private:
    sb::Routine Life();
};
