#pragma once

#include "platform/Component.h"

// What a shield or double-damage potion gives: its effect lasts `duration` seconds. It sits on
// the potion's pickup trigger, two levels below the potion's root.
// Authored fields: "duration".
class Potion : public sb::Component {
public:
    const char* TypeName() const override { return "Potion"; }
    void Read(sb::Fields& fields) override;

    float duration = 10.0f;
};
