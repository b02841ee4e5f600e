#pragma once

#include <string>
#include <vector>

#include "game/enemies/BrainBase.h"

// The last boss, in "BOSS 6". It never moves. From its battle start to its death it repeats
// one loop: a pause of 0.5 to 2 s, then one action: the meteor spell when it is ready, else the
// fire spell when that is ready, else a combo of two to four different blows in random order,
// played back to back. Each spell starts the other's cooldown, so they alternate with combos
// between. Its death stops the music and ends the game: the level controller loads the
// closing story 5 s later.
// Authored fields: "data", "ultimate_meteor" (id of the meteor object, inactive until cast),
// "canFire", "canMeteor".
class AI_mainBoss : public BrainBase {
public:
    static constexpr float kBattleDelay = 0.5f;
    static constexpr float kPauseMin = 0.5f;
    static constexpr float kPauseMax = 2.0f;

    AI_mainBoss();
    const char* TypeName() const override { return "AI_mainBoss"; }
    Detector::Type BrainType() const override { return Detector::Type::boss_main; }
    bool DisabledAtDeath() const override { return false; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void StartBattle();
    void Attack();
    void SetAttackCombo();
    void Fire();
    void Meteor();
    void Death();
    void CastSpell();
    void CastShakeCamera();
    void PlaySmoke();

    void SetDetectRange(bool /*detect*/) override {}
    void SetAttackRange(PlayerController* playerController) override;
    void FinishAttack() override;

    sb::ObjectRef ultimate_meteor;
    std::vector<std::string> attackList;
    bool canFire = false;
    bool canMeteor = false;

protected:
    bool IgnoresHit() const override { return false; }
    bool CanTurn() const override { return false; }
    void OnLethalHit() override { Death(); }

private:
    sb::Routine NextAction();
    sb::Routine FireCooldown();
    sb::Routine MeteorCooldown();
    // Fires the first trigger of the combo and takes it off the list.
    void PlayNextOfCombo();
    float Cooldown(float value, const char* name);

    bool toldNoMeteor_ = false;
};
