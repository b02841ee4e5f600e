/*
 * Reads a switch's kind and targets from content, then applies its effect in SwitchTrap, guarded
 * by `turned`, which also feeds the state hash.
 */
#include "game/world/TrapSwitch.h"

#include <string>

#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"

void TrapSwitch::Read(sb::Fields& fields) {
    std::string kind;
    if (fields.Get("trapType", kind)) {
        if (kind == "corridorSaw") {
            type = Type::corridorSaw;
        } else if (kind == "other") {
            type = Type::other;
        } else {
            fields.Error("unknown type \"" + kind + "\"");
        }
    }
    fields.GetRef("switcher", switcher);
    fields.Get("angleToSwitch", angleToSwitch);
    fields.GetRef("sawAnim", sawAnim);
    // A level map's object property names one object; a list names several.
    const nlohmann::json* zones = fields.Raw("damageZone");
    // A plain string is a single id, so the list is cut to one slot for GetRef to fill.
    if (zones && zones->is_string()) {
        damageZone.assign(1, sb::ObjectRef());
        fields.GetRef("damageZone", damageZone[0]);
    } else {
        fields.GetRefs("damageZone", damageZone);
    }
}

void TrapSwitch::HashState(sb::StateHasher& hasher) const {
    hasher.Add(turned);
}

void TrapSwitch::SwitchTrap() {
    if (turned) {
        return;
    }
    // Only this kind sets `turned`; the other kind goes straight to disabling the component.
    if (type == Type::corridorSaw) {
        turned = true;
        if (switcher) {
            switcher->SetLocalRotation(kThrownAngle);
        }
        if (sawAnim) {
            sawAnim->SetEnabled(false);
        }
        for (const sb::ObjectRef& ref : damageZone) {
            // A reference that no longer leads to an object is skipped, and the remaining zones
            // are still removed.
            if (sb::GameObject* zone = ref.Get()) {
                zone->SetActive(false);
            }
        }
    }
    SetEnabled(false);
}
