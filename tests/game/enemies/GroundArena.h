#pragma once

#include <string>

#include "game/enemies/EnemyData.h"
#include "support/ArenaTest.h"

// The arena with the ground kinds' brains at hand: an enemy from its template with its brain of
// type B, and a tuning record of the test's own for it.
class GroundArena : public ArenaTest {
protected:
    template <class B>
    struct Kind {
        Enemy enemy;
        B* brain = nullptr;
        sb::GameObject* object() const { return enemy.object; }
        EnemyController* body() const { return enemy.body; }
        float X() const { return enemy.At().x; }
        void Hit(float damage) const { enemy.hurtbox->GetDamage(damage, nullptr); }
    };

    template <class B>
    Kind<B> SpawnKind(const std::string& templateName, float x, float facing = 1.0f) {
        Kind<B> k;
        k.enemy = Spawn(templateName, x, facing);
        k.brain = k.enemy.object ? k.enemy.object->template GetComponent<B>() : nullptr;
        if (!k.brain) {
            ADD_FAILURE() << templateName << " has no such brain";
        }
        return k;
    }

    // Gives the enemy a changed copy of its tuning record.
    template <class B, class Change>
    const EnemyData* Tune(Kind<B>& k, Change change) {
        EnemyData data = *k.brain->data;
        change(data);
        records.push_back(std::make_unique<EnemyData>(data));
        k.brain->data = records.back().get();
        k.enemy.body->data = records.back().get();
        k.brain->health = data.health;
        return records.back().get();
    }
};
