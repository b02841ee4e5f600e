#pragma once

#include "platform/scene/Component.h"

// A zone tagged "frost_zone": the hero's hurt box freezes the hero for `frostDuration` seconds
// when it touches it.
// Authored fields: "frostDuration".
class FrostZone : public sb::Component {
public:
    const char* TypeName() const override { return "FrostZone"; }
    void Read(sb::Fields& fields) override;

    float frostDuration = 2.0f;
};
