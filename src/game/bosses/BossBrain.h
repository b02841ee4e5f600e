#pragma once

#include "game/enemies/BrainBase.h"

// What every walking boss adds to the shared brain: it stands still until its battle starts,
// 1.5 s of game time after its first frame (so a boss stands through the dialogue that opens
// its level, which holds game time), and only then does noticing the hero start a chase; its
// bar stays on the screen for the whole fight and is hidden for good at its death; the brain
// goes on after the death; "FollowPlayer" logs "START_FOLLOW".
class BossBrain : public BrainBase {
public:
    static constexpr float kBattleDelay = 1.5f;

    BossBrain();
    bool DisabledAtDeath() const override { return false; }
    void Start() override;
    void SetDetectRange(bool detect) override;

    virtual void StartBattle();
    // Nothing subscribes it: a lost level ends the fight through the sensors and the attack's
    // end instead.
    void OnPlayerDeath() { SetState(State::returnToPatrol); }

    bool battleStarted = false;
};
