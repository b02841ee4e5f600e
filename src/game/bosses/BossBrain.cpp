#include "game/bosses/BossBrain.h"

#include "platform/services/Log.h"

BossBrain::BossBrain() {
    state = State::patrol;
    knobs.logs.follow = true;
    knobs.bossHidesBar = true;
    RegisterAttackEvents();
    RegisterCall("StartBattle", [this] { StartBattle(); });
}

void BossBrain::Start() {
    Invoke("StartBattle", kBattleDelay);
}

void BossBrain::StartBattle() {
    battleStarted = true;
    sb::Log::Write("StartBattle");
    SetState(State::follow);
}

void BossBrain::SetDetectRange(bool detect) {
    isDetectRange = detect;
    if (detect && battleStarted) {
        SetState(State::follow);
    } else if (state != State::returnToPatrol) {
        // Before the battle the boss only looks about, then goes home to wait for it.
        StopBrainRoutines();
        StartRoutine("TryFindPlayer");
    }
}
