#include "game/world/MovePlatform.h"

#include "platform/GameObject.h"

void MovePlatform::OnTriggerEnter(const sb::Contact& contact) {
    if (contact.otherTag != "player_hurtbox" || !contact.other) {
        return;
    }
    if (sb::GameObject* hero = contact.other->Parent()) {
        hero->SetParent(gameObject()->Parent());
    }
}

void MovePlatform::OnTriggerExit(const sb::Contact& contact) {
    if (contact.otherTag != "player_hurtbox" || !contact.other) {
        return;
    }
    if (sb::GameObject* hero = contact.other->Parent()) {
        if (hero->Parent() == gameObject()->Parent()) {
            hero->SetParent(nullptr);
        }
    }
}
