#pragma once

#include <string>

#include "app/bot/BotView.h"

namespace sb {

// What the bot wants its fingers to do this frame.
struct BotIntent {
    int run = 0;  // -1 left, 0 none, +1 right
    bool jump = false;
    bool attack = false;
    bool blink = false;
    bool super = false;
};

// What a tactic may have the hero do, carried out by the planner through the HUD's buttons.
class BotMoves {
public:
    virtual ~BotMoves() = default;
    // Runs, jumps and blinks towards `x` over the ground between, stopping within `arrive`.
    virtual void Travel(const BotView& view, float x, float arrive, BotIntent& out, float dt) = 0;
    // Presses attack, at most once every `interval` seconds.
    virtual void Strike(BotIntent& out, float interval) = 0;
    // Whether a blink along `dir` (±1) stays clear of walls: a blink passes through what it
    // meets, and a wall swallows the hero.
    virtual bool BlinkClear(const BotView& view, int dir) const = 0;
    // Throws the ultimate at an enemy ahead on the hero's level, when it is ready.
    virtual void UseUltimate(const BotView& view, BotIntent& out) = 0;
    // Logs a line once while `key` is among the last few said.
    virtual void Say(const std::string& key, const std::string& line) = 0;
};

// How the bot fights one kind of enemy. The planner picks the enemy to fight (the nearest one
// within `EngageRange` and `EngageHeight`) and asks that enemy's tactic for the frame's moves.
// A new kind of enemy gets a tactic in a file of its own, listed in BotTactics.cpp; a kind with
// none is fought with the melee tactic.
class BotTactic {
public:
    static constexpr float kEngageRange = 2.3f;
    static constexpr float kEngageHeight = 1.6f;

    virtual ~BotTactic() = default;
    // A word for the log: "bot: fighting the enemy at x=... with the <name> tactic".
    virtual const char* Name() const = 0;
    // How near (along x) the enemy must be for the fight to start.
    virtual float EngageRange(const BotView& /*view*/, const BotEnemy& /*enemy*/) const {
        return kEngageRange;
    }
    // Of the enemies in range, those of the highest priority are fought first (a summoner
    // before what it summons), the nearest among them.
    virtual int Priority() const { return 0; }
    // How far above or below the hero (its feet to the enemy's place) the fight may start.
    virtual float EngageHeight() const { return kEngageHeight; }
    virtual void Fight(BotMoves& moves, const BotView& view, const BotEnemy& enemy, BotIntent& out,
                       float dt) const = 0;
};

}  // namespace sb
