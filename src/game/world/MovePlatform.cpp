/*
 * Links the hero to the platform on entry and unlinks on exit.
 */
#include "game/world/MovePlatform.h"

#include "platform/scene/GameObject.h"

void MovePlatform::OnTriggerEnter(const sb::Contact& contact) {
    if (contact.otherTag != "player_hurtbox") {
        return;
    }
    // The hurt box and this trigger are both child objects, so their parents are linked; if either
    // is missing, nothing changes.
    sb::GameObject* hero = contact.other->Parent();
    sb::GameObject* platform = gameObject()->Parent();
    if (hero && platform) {
        hero->SetParent(platform);
    }
}

void MovePlatform::OnTriggerExit(const sb::Contact& contact) {
    if (contact.otherTag != "player_hurtbox") {
        return;
    }
    if (sb::GameObject* hero = contact.other->Parent()) {
        hero->SetParent(nullptr);
    }
}
