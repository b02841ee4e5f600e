#pragma once

#include "platform/scene/Component.h"

// A shield or double-damage potion: the hero's hurt box reads how long its effect lasts.
// Authored fields: "duration".
class Potion : public sb::Component {
public:
    const char* TypeName() const override { return "Potion"; }
    void Read(sb::Fields& fields) override;

    float duration = 5.0f;
};
