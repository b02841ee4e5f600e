#pragma once

#include <string>

#include "game/data/DataManager.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/Detector.h"
#include "game/enemies/EnemyController.h"
#include "game/level/BossStoryManager.h"
#include "game/level/StoryManager.h"
#include "game/player/PlayerController.h"
#include "game/world/FinishLevelZone.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "support/SceneTest.h"

// A boss level of the game's content, entered from the menu: its dialogue or story opens it.
class BossScene : public SceneTest {
protected:
    void Open(const std::string& scene) {
        ASSERT_TRUE(Load(scene));
        Frames(2);
        // Hits are only critical where a test asks for it.
        DataManager::setting.value_critChance.fill(0.0f);
        sb::Log::StartCapture();
    }
    // Taps the skip button of the boss dialogue (of the story before the final boss).
    void SkipDialogue(bool story = false) {
        if (story) {
            StoryManager::instance->Skip();
        } else {
            BossStoryManager::instance->Skip();
        }
        Frames(1);
    }
    template <class Brain>
    Brain* Boss(const std::string& name) {
        for (const auto& root : world->Roots()) {
            if (root->name == name && !root->IsDestroyed()) {
                return root->GetComponent<Brain>();
            }
        }
        return nullptr;
    }
    template <class Brain>
    std::vector<Brain*> Bosses(const std::string& name) {
        std::vector<Brain*> out;
        for (const auto& root : world->Roots()) {
            if (root->name == name && !root->IsDestroyed()) {
                out.push_back(root->GetComponent<Brain>());
            }
        }
        return out;
    }
    PlayerController* Hero() { return PlayerController::instance; }
    // The hero's feet at x on the arena's floor.
    void PlaceHero(float x) { Hero()->gameObject()->SetPosition({x, 3.0f}); }
    float ExitCount() { return FinishLevelZone::instance->enemyMustDieCount; }
};
