#pragma once

#include "platform/Component.h"

// Gives its pooled object back `time` seconds after each time it is handed out.
// Authored fields: "time".
class BackToPoolTimer : public sb::Component {
public:
    const char* TypeName() const override { return "BackToPoolTimer"; }
    void Read(sb::Fields& fields) override;
    void OnEnable() override;

    float time = 1.0f;

private:
    sb::Routine ReturnLater();
};
