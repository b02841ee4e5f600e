/*
 * Throws a lever once: the first EnableAnimation call turns it and starts the linked animation,
 * and later calls return early.
 */
#include "game/world/ArmSwitch.h"

#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"

void ArmSwitch::Read(sb::Fields& fields) {
    fields.GetRef("animToEnable", animToEnable);
    fields.GetRef("switcher", switcher);
    fields.Get("angleToSwitch", angleToSwitch);
}

void ArmSwitch::HashState(sb::StateHasher& hasher) const {
    // Only the thrown flag is hashed, since the rotation and the animation both follow from it.
    hasher.Add(turned);
}

void ArmSwitch::EnableAnimation() {
    if (turned) {
        return;
    }
    turned = true;
    if (switcher) {
        switcher->SetLocalRotation(kThrownAngle);
    }
    if (animToEnable) {
        animToEnable->SetEnabled(true);
    }
}
