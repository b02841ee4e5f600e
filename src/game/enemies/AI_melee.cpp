#include "game/enemies/AI_melee.h"

#include "game/data/DataManager.h"
#include "game/player/PlayerController.h"

AI_melee::AI_melee() {
    state = State::follow;
    RegisterAttackEvents();
    const Settings& s = DataManager::setting;
    RegisterCall("SuccubusHitSound", [this, &s] { PlaySound(s.clip_hitSuccubus, 1.0f, 0.0f); });
    RegisterCall("ZombieHitSound", [this, &s] { PlaySound(s.clip_boss2_jump, 0.7f, 0.0f); });
    RegisterCall("SwingSound", [this, &s] { PlaySound(s.clip_swing, 0.7f, 0.2f); });
    RegisterCall("SoundDogHit", [this, &s] { PlaySound(s.clip_dogHit, 0.5f, 0.0f); });
}

void AI_melee::Start() {
    started_ = true;
    SetState(State::patrol);
    // The sensors may have met the hero in the physics step before this first frame; what
    // they told then counts from now on.
    if (isDetectRange) {
        SetState(State::follow);
    }
    if (playerToHit) {
        SetState(State::attack);
    }
}

void AI_melee::SetDetectRange(bool detect) {
    if (!started_) {
        isDetectRange = detect;
        return;
    }
    BrainBase::SetDetectRange(detect);
}

void AI_melee::SetAttackRange(PlayerController* playerController) {
    if (!started_) {
        playerToHit = playerController;
        return;
    }
    BrainBase::SetAttackRange(playerController);
}
