#pragma once

#include <string>

#include "platform/scene/Component.h"

// The final boss's meteor spell, an object of the level that waits inactive until the spell
// wakes it. Awake, it drops `count` falling ultimate attack objects (copies of `rock`), one
// every `interval` seconds, the first where the hero stands and the others scattered within
// `spread` of the hero but between `left` and `right` of the object's own place, all at the
// object's own height (the arena's floor); then it goes back to sleep, ready for the next
// cast. Authored fields: "rock" (a template name), "count", "interval", "spread", "left",
// "right".
class MeteorShower : public sb::Component {
public:
    MeteorShower();
    const char* TypeName() const override { return "MeteorShower"; }
    void Read(sb::Fields& fields) override;
    void OnEnable() override;

    std::string rock;
    int count = 5;
    float interval = 0.45f;
    float spread = 5.0f;
    float left = -20.0f;
    float right = 20.0f;

private:
    sb::Routine Shower();
    bool toldNoRock_ = false;
};
