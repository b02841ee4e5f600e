#pragma once

#include <functional>
#include <vector>

#include "game/level/MethodList.h"
#include "platform/scene/Component.h"

class CheckPoint;

// The level controller: how an attempt begins (with or without a story), its state, the input
// gate and camera flag, what follows the hero's death, and the scene changes that end an attempt.
// Authored fields: "checkPoint" (ids of the level's checkpoints; the order picks the revive point),
// "levelBottom" (world y of the level's lowest edge, 0 for a map: a hero well below it has
// fallen out of the level and dies).
class MainManager : public sb::Component {
public:
    enum class State { game = 0, pause = 1, lose = 2, win = 3 };

    const char* TypeName() const override { return "MainManager"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void SetState(State s);
    void Death(float delay);
    void Revive();
    void ReviveOnCheckPoint();
    void RestartLevel();
    void LoadFinishLVL();
    void CompleteLVL();
    void Nothing() {}

    // Whether the input gate may stand open now: the attempt is being played and the hero takes
    // orders (not dead, frozen, nor in a blink or super attack, which reopen the gate as they end).
    static bool InputAllowed();

    static MainManager* instance;
    static MethodList OnStartGame;
    static MethodList OnLose;
    static bool isInput;
    static bool camFollow;

    // How far below the level's bottom a falling hero is given up for dead.
    static constexpr float kFallMargin = 2.0f;

    std::vector<CheckPoint*> checkPoint;
    // The authored list as read, before it is woken into `checkPoint` (the level check reads it).
    const std::vector<sb::GameObject*>& CheckPointObjects() const { return checkPointObjects_; }
    float levelBottom = 0.0f;
    float revivesCount = 0.0f;
    State state = State::game;

private:
    std::function<void()> RetryOnThis(void (MainManager::*step)());
    sb::Routine DeathCor();
    sb::Routine WinLastBossCor();

    std::vector<sb::GameObject*> checkPointObjects_;
    float deathDelay_ = 0.0f;
    bool levelShown_ = false;  // the fade from black has begun
};
