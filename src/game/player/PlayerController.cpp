#include "game/player/PlayerController.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/ui/UI_Manager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/StateHasher.h"
#include "platform/World.h"

PlayerController* PlayerController::instance = nullptr;

void PlayerController::HashState(sb::StateHasher& hasher) const {
    hasher.Add(health);
    hasher.Add(isDead);
}

void PlayerController::Awake() { instance = this; }

void PlayerController::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

float PlayerController::MaxHealth() {
    const int level = std::clamp(DataManager::data.lvl_hp, 0, 5);
    return DataManager::setting.value_hp[static_cast<size_t>(level)];
}

void PlayerController::Start() {
    health = MaxHealth();
    if (UI_Manager::instance) {
        UI_Manager::instance->ResetHealthBar(health);
    }
}

void PlayerController::ChangeHealth(float amount) {
    if (isDead) {
        return;
    }
    health = std::min(health + amount, MaxHealth());
    if (health > 0.0f) {
        if (UI_Manager::instance) {
            UI_Manager::instance->UpdateHealthBar(health, MaxHealth());
        }
        return;
    }
    health = 0.0f;
    if (UI_Manager::instance) {
        UI_Manager::instance->UpdateHealthBar(health, MaxHealth());
    }
    Death();
}

void PlayerController::Death() {
    StopAllRoutines();
    ResetPlayer();
    isDead = true;
    if (MainManager::instance) {
        MainManager::instance->Death(3.0f);
    }
}

void PlayerController::FallDeath() {
    StopAllRoutines();
    ResetPlayer();
    isDead = true;
    if (MainManager::instance) {
        MainManager::instance->Death(1.0f);
    }
}

void PlayerController::ResetPlayer() { gameObject()->localScale.x = std::abs(gameObject()->localScale.x); }

void PlayerController::Revive(sb::Vec2 pos) {
    sb::Log::Write("Revive");
    isRevive = true;
    ResetPlayer();
    gameObject()->SetPosition(pos);
    isDead = false;
    health = MaxHealth();
    if (UI_Manager::instance) {
        UI_Manager::instance->ResetHealthBar(health);
    }
    if (MainManager::instance) {
        MainManager::instance->SetState(MainManager::State::game);
    }
    isRevive = false;
    MainManager::isInput = true;
}
