#pragma once

#include "platform/scene/Component.h"

// Lets an object blink out and destroys it (not pooled): after `lifeTime` − 1.2 seconds the
// sprite of its child 0 blinks three times, and then the object is gone.
// Authored fields: "lifeTime".
class ObjectDestroyer : public sb::Component {
public:
    static constexpr int kBlinks = 3;
    static constexpr float kBlinkHalf = 0.2f;

    ObjectDestroyer();
    const char* TypeName() const override { return "ObjectDestroyer"; }
    void Read(sb::Fields& fields) override;

    void StartLife();

    float lifeTime = 5.0f;

private:
    sb::Routine Life();
};
