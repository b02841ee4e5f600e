#pragma once

#include "platform/scene/Component.h"

namespace sb {

// The playground's trigger zone: while something is inside it the camera shakes once and the
// zone's picture fades; both sides of each contact are logged.
// Authored fields: "camera", "zoneSprite" (ids).
class PlaygroundZone : public Component {
public:
    const char* TypeName() const override { return "PlaygroundZone"; }
    void Read(Fields& fields) override;
    void HashState(StateHasher& hasher) const override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    int inside = 0;

private:
    GameObject* camera_ = nullptr;
    GameObject* zoneSprite_ = nullptr;
};

}  // namespace sb
