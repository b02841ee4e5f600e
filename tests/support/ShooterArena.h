#pragma once

#include "game/world/ProjectileController.h"
#include "platform/physics/Rigidbody.h"
#include "support/ArenaTest.h"

// The arena with the hero kept out of everyone's sight (x = -40) unless a test brings it, and
// helpers for the brains of the shooting and flying kinds.
class ShooterArena : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        PlaceHero(-40.0f);
        Frames(2);
    }

    template <class B>
    static B* BrainOf(const Enemy& e) {
        return e.object->GetComponent<B>();
    }
    // The shots of that pool in flight or bursting now.
    std::vector<ProjectileController*> Shots(const std::string& pool) {
        std::vector<ProjectileController*> out;
        for (sb::GameObject* o : Active(pool)) {
            out.push_back(o->GetComponent<ProjectileController>());
        }
        return out;
    }
    // The hero hangs in the air without falling, where no sensor reaches it unless asked.
    void HangHero(sb::Vec2 at) {
        HeroObject()->GetComponent<sb::Rigidbody>()->SetKinematic(true);
        HeroObject()->SetPosition(at);
    }
};
