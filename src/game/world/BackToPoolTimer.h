#pragma once

#include "platform/scene/Component.h"

// Gives a pooled object back a fixed time after each time it is enabled (effects, numbers).
// Authored fields: "time".
class BackToPoolTimer : public sb::Component {
public:
    BackToPoolTimer();
    const char* TypeName() const override { return "BackToPoolTimer"; }
    void Read(sb::Fields& fields) override;
    void OnEnable() override;

    float time = 1.0f;

private:
    sb::Routine BackCor();
};
