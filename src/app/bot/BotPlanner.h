#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/bot/BotTactics.h"
#include "app/bot/BotView.h"
#include "app/bot/BreakablesTactic.h"
#include "app/bot/WalkingTrapPass.h"

namespace sb {

// A distance, a position or a count in the bot's log lines: one decimal.
std::string BotNumber(float v);

class BotSenses;

// The bot's decisions, frame by frame, from what it sees: where to go (the exit, an enemy the
// exit is waiting for, a lever that stops a trap on the way), how to get there (run, jump gaps
// and walls, climb wall-slip surfaces, wait for a platform, blink), which enemy to fight (and
// with the tactic for its kind), and when it is stuck and must try something else. How far
// it can leap and climb comes from the hero's tuning (BotView::reach).
class BotPlanner : public BotMoves {
public:
    static constexpr float kProbeStep = 0.3f;
    static constexpr float kProbeReach = 10.5f;
    static constexpr float kStuckSeconds = 1.2f;
    static constexpr float kLongWait = 6.0f;
    static constexpr float kLeverPatience = 5.0f;

    explicit BotPlanner(const BotSenses& senses) : senses_(senses) {}

    // `dt` is the game time of the last frame.
    BotIntent Decide(const BotView& view, float dt);
    // Forgets the situation (a new scene, a revive).
    void Reset();

    // What the tactics may have the hero do.
    void Travel(const BotView& view, float targetX, float arrive, BotIntent& out,
                float dt) override;
    void Strike(BotIntent& out, float interval) override;
    bool BlinkClear(const BotView& view, int dir) const override;
    void UseUltimate(const BotView& view, BotIntent& out) override;
    // Logs a decision once: the same key is not logged again while it is among the last few.
    void Say(const std::string& key, const std::string& line) override;

private:
    enum class GoalKind { none, exit, enemy, lever };
    struct Goal {
        GoalKind kind = GoalKind::none;
        float x = 0.0f;
        uint64_t id = 0;
    };
    // The ground ahead in one direction, as the probes find it.
    struct Ahead {
        float wall = -1.0f;      // distance to a wall at knee height, -1 when none
        float gapStart = -1.0f;  // distance to the first column the hero cannot stand on
        float landing = -1.0f;   // distance to the first safe footing after it
        float landingY = 0.0f;
    };

    Goal ChooseGoal(const BotView& view) const;
    const BotEnemy* EnemyToFight(const BotView& view) const;
    float HuntX(const BotView& view, const Goal& goal) const;
    const BotSwitch* LeverOnTheWay(const BotView& view, float goalX) const;
    void Fight(const BotView& view, const BotEnemy& enemy, BotIntent& out, float dt);
    void ApproachExit(const BotView& view, BotIntent& out, float dt);
    void StrikeLever(const BotView& view, float leverX, BotIntent& out, float dt);
    void OnGround(const BotView& view, int dir, float distance, BotIntent& out, float dt);
    void InAir(const BotView& view, int dir, BotIntent& out);
    bool Unsafe(const BotView& view, float x, float fromY, float* top) const;
    // Safe ground below some point `from` to `to` metres ahead, at the hero's height.
    bool FootingWithin(const BotView& view, int dir, float from, float to) const;
    Ahead Probe(const BotView& view, int dir) const;
    void WatchStuck(const BotView& view, BotIntent& out, float dt);

    const BotSenses& senses_;
    BotTactics tactics_;
    BreakablesTactic breakables_;
    WalkingTrapPass walkingTraps_;
    Goal goal_;
    bool goalBell_ = false;  // the goal is a bell to walk into
    float attackTimer_ = 0.0f;
    float jumpTimer_ = 0.0f;
    float waitTimer_ = 0.0f;
    float stuckTimer_ = 0.0f;
    float stuckX_ = 0.0f;
    float recoverX_ = 0.0f;
    int recoveries_ = 0;
    float reverseTimer_ = 0.0f;
    float bounceTimer_ = 0.0f;
    float atExitTimer_ = 0.0f;
    float leverTimer_ = 0.0f;
    std::vector<uint64_t> ignoredLevers_;
    int lastRun_ = 0;
    bool boarding_ = false;  // in the air on the way onto a moving platform
    uint64_t fighting_ = 0;  // the enemy fought last
    std::deque<std::string> said_;
};

}  // namespace sb
