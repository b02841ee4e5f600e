#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/DataManager.h"
#include "game/enemies/AI_melee.h"
#include "game/enemies/Detector.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyData.h"
#include "game/player/PlayerController.h"
#include "game/world/PoolManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "support/FixtureScenes.h"
#include "support/SceneTest.h"
#include "support/TextLines.h"

// The fixture scene "Arena": managers, HUD, a level controller, flat ground from x = -200 to 200
// with its top at y = 0, the hero standing at x = 0 facing right, the camera over it, the level
// exit at x = 60 and a saw at x = 80 with its switch at 76. Tests place enemies themselves.
class ArenaTest : public SceneTest {
protected:
    struct Enemy {
        sb::GameObject* object = nullptr;
        EnemyController* body = nullptr;
        AI_melee* brain = nullptr;
        Detector* hurtbox = nullptr;
        sb::Vec2 At() const { return object->Position(); }
    };

    void SetUp() override {
        SceneTest::SetUp();
        StartArena();
    }

    void StartArena() {
        NewWorld();
        fixtures =
            std::make_unique<FixtureScenes>(*library, registry, std::vector<std::string>{"Arena"});
        world->SetContent(fixtures.get());
        ASSERT_TRUE(Load("Arena"));
        ASSERT_EQ(fixtures->report.Errors(), 0) << Joined(fixtures->report.Lines());
        Frames(2);
        // Hits are only critical where a test asks for it.
        DataManager::setting.value_critChance.fill(0.0f);
        world->audio().ClearPlayed();
        sb::Log::StartCapture();
    }

    // An enemy from its template standing on the ground at x (or flying at y), facing right (+1)
    // or left (-1).
    Enemy Spawn(const std::string& templateName, float x, float facing = 1.0f, float y = 0.0f) {
        Enemy e;
        e.object = world->Instantiate(templateName, {x, y});
        if (!e.object) {
            ADD_FAILURE() << "no template " << templateName;
            return e;
        }
        e.object->SetLocalScale({e.object->LocalScale().x * (facing), e.object->LocalScale().y});
        e.body = e.object->GetComponent<EnemyController>();
        e.brain = e.object->GetComponent<AI_melee>();
        for (const auto& child : e.object->Children()) {
            Detector* d = child->GetComponent<Detector>();
            if (d && d->colliderType == Detector::ColliderType::hurtbox) {
                e.hurtbox = d;
            }
        }
        return e;
    }

    // Gives an enemy a tuning record of the test's own (kept alive by the fixture).
    const EnemyData* UseData(Enemy& e, const EnemyData& data) {
        records.push_back(std::make_unique<EnemyData>(data));
        e.brain->data = records.back().get();
        e.body->data = records.back().get();
        e.brain->health = data.health;
        return records.back().get();
    }

    PlayerController* Hero() { return PlayerController::instance; }
    sb::GameObject* HeroObject() { return Hero()->gameObject(); }
    sb::GameObject* HeroHurtbox() { return HeroObject()->FindChild("Hurtbox"); }
    void PlaceHero(float x) { HeroObject()->SetPosition({x, 0.0f}); }

    // The active objects of that name at the top of the scene or handed out by a pool.
    std::vector<sb::GameObject*> Active(const std::string& name) {
        std::vector<sb::GameObject*> out;
        auto look = [&](sb::GameObject* object) {
            if (object->ActiveInHierarchy() && object->name == name) {
                out.push_back(object);
            }
        };
        for (const auto& root : world->Roots()) {
            look(root.get());
        }
        if (sb::GameObject* pool = PoolManager::ObjectsParent()) {
            for (const auto& copy : pool->Children()) {
                look(copy.get());
            }
        }
        return out;
    }

    int Played(const std::string& clip) {
        int n = 0;
        for (const sb::Audio::PlayedSound& s : world->audio().Played()) {
            n += s.clip == clip ? 1 : 0;
        }
        return n;
    }
    const sb::Audio::PlayedSound* LastPlayed(const std::string& clip) {
        const sb::Audio::PlayedSound* last = nullptr;
        for (const sb::Audio::PlayedSound& s : world->audio().Played()) {
            if (s.clip == clip) {
                last = &s;
            }
        }
        return last;
    }

    std::unique_ptr<FixtureScenes> fixtures;
    std::vector<std::unique_ptr<EnemyData>> records;
};
