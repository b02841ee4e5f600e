#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// Lets authored animations show and hide objects and play a few sounds at set frames.
// Authored fields: "objectToActivate" (ids).
// Animation events: "Activate", "Desactivate", "SoundBoss2Axe", "SoundBoss4Frost",
// "SoundBoss5Cast".
class Activator : public sb::Component {
public:
    Activator();
    const char* TypeName() const override { return "Activator"; }
    void Read(sb::Fields& fields) override;

    void Activate();
    void Desactivate();
    void SoundBoss2Axe();
    void SoundBoss4Frost();
    void SoundBoss5Cast();

    std::vector<sb::ObjectRef> objectToActivate;

private:
    void SetAll(bool active);
};
