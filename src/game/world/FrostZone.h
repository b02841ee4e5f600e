#pragma once

#include "platform/Component.h"

// A zone that freezes the hero who touches it for `frostDuration` seconds.
// Authored fields: "frostDuration".
class FrostZone : public sb::Component {
public:
    const char* TypeName() const override { return "FrostZone"; }
    void Read(sb::Fields& fields) override;

    float frostDuration = 2.0f;
};
