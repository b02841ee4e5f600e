#pragma once

#include "platform/Component.h"

class PlayerController;

// Turns the contacts of one of the hero's sensors into calls on the hero, keyed by the tag of
// what it touches. The hurtbox (the hero's body) reacts to potions, zones, fall zones, traps
// and wall-slip surfaces. The hitbox (the attack's reach) has nothing to list until there are
// enemies, switches and crystals to hit.
// Authored fields: "sensor" ("hitbox" or "hurtbox"; the component's `type`, named apart from
// the content's own "type" key).
class PlayerDetector : public sb::Component {
public:
    enum class Type { hitbox = 0, hurtbox = 1 };

    const char* TypeName() const override { return "PlayerDetector"; }
    void Read(sb::Fields& fields) override;
    void Start() override;
    void OnTriggerEnter(const sb::Contact& contact) override;
    void OnTriggerExit(const sb::Contact& contact) override;

    PlayerController* controller = nullptr;
    Type type = Type::hurtbox;

private:
    void HurtboxEnter(const sb::Contact& contact);
    void HurtboxExit(const sb::Contact& contact);
    void TakePotion(const sb::Contact& contact, bool shield);
};
