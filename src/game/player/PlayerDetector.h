#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Crypt;
class PlayerController;

// Turns the contacts of one of the hero's sensors into calls on the hero, keyed by the tag of
// what it touches. The hurtbox (the hero's body) reacts to shots, potions, zones, fall zones,
// traps, switches, souls, crypts' zones and wall-slip surfaces. The hitbox (the attack's reach)
// keeps the hero's hit lists filled with the enemies, switches, crystals and crypts it overlaps.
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

    sb::Ref<PlayerController> controller;
    Type type = Type::hurtbox;

private:
    template <typename T>
    void AddToList(const sb::Contact& contact, std::vector<sb::Ref<T>>& list,
                   const char* component);
    void HitboxEnter(const sb::Contact& contact);
    void HitboxExit(const sb::Contact& contact);
    void HurtboxEnter(const sb::Contact& contact);
    void HurtboxExit(const sb::Contact& contact);
    void TakePotion(const sb::Contact& contact, bool shield);
    void TakeSoul(const sb::Contact& contact);
    Crypt* CryptOf(const sb::Contact& contact);
    // Says once per tag that a touched object lacks the component its tag promises.
    void Unmatched(std::string_view tag, const char* component);
};
