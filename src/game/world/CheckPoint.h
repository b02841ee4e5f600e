#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// A point the hero revives at once it has touched it. Enabled for good by the first touch.
// Authored fields: "crystal" (id of the object shown once reached).
class CheckPoint : public sb::Component {
public:
    const char* TypeName() const override { return "CheckPoint"; }
    void Read(sb::Fields& fields) override;
    void OnTriggerEnter(const sb::Contact& contact) override;

    void EnableCheckpoint();

    bool isEnabled = false;
    sb::ObjectRef crystal;
};
