/*
 * Sets up a melee brain: its starting state, the sounds that can be called by name, and the list
 * of data fields it requires.
 */
#include "game/enemies/AI_melee.h"

#include "game/data/DataManager.h"

AI_melee::AI_melee() {
    state = State::follow;
    RegisterAttackEvents();
    // The calls run long after this constructor, so they refer to the shared settings object and
    // read the clip path at the moment of playing.
    const Settings& s = DataManager::setting;
    RegisterCall("SuccubusHitSound", [this, &s] { PlaySound(s.clip_hitSuccubus, 1.0f, 0.0f); });
    RegisterCall("ZombieHitSound", [this, &s] { PlaySound(s.clip_boss2_jump, 0.7f, 0.0f); });
    RegisterCall("SwingSound", [this, &s] { PlaySound(s.clip_swing, 0.7f, 0.2f); });
    RegisterCall("SoundDogHit", [this, &s] { PlaySound(s.clip_dogHit, 0.5f, 0.0f); });
}

void AI_melee::Start() {
    SetState(State::patrol);
}

std::vector<std::string> AI_melee::RequiredData() const {
    return {"health",         "attackInterval", "damage_melee",  "attackSpeed_melee",
            "soulReward",     "pushBackTime",   "pushBackSpeed", "frontBlock",
            "backBlock",      "moveSpeed",      "patrolPause",   "tryFindPlayerTime",
            "turnAroundDelay"};
}
