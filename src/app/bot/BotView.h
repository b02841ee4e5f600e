#pragma once

#include <cstdint>
#include <vector>

#include "game/player/PlayerController.h"
#include "platform/scene/Math.h"

namespace sb {

class Button;

// An axis-aligned box in world units.
struct BotBox {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    bool OverlapsX(float a, float b) const { return right >= a && left <= b; }
    bool Overlaps(const BotBox& o) const {
        return right >= o.left && left <= o.right && top >= o.bottom && bottom <= o.top;
    }
};

// A place that hurts: falls and death traps kill, damage and frost zones wear the hero down.
struct BotHazard {
    BotBox box;
    bool deadly = false;
    uint64_t objectId = 0;
};

struct BotEnemy {
    uint64_t objectId = 0;
    Vec2 position;  // feet
    bool mustKill = false;
};

// A lever that stops a trap or opens a way: striking it switches off the hazards it guards, or
// takes away the barriers (a bricked-up door) it guards.
struct BotSwitch {
    uint64_t objectId = 0;
    Vec2 position;
    std::vector<uint64_t> guards;  // object ids of the hazards or barriers it removes
};

// The popups on the screen that wait for a tap, by the buttons a player would tap.
struct BotPopups {
    Button* storyNext = nullptr;  // a story or a boss dialogue
    Button* reviveYes = nullptr;  // the revive offer
    Button* reviveNo = nullptr;
    Button* adClose = nullptr;  // an ad on the screen
    bool Any() const { return storyNext || reviveYes || reviveNo || adClose; }
};

// Everything the bot reads in one frame: the hero, the level around it and the open popups.
struct BotView {
    bool hasHero = false;
    Vec2 hero;  // feet
    Vec2 velocity;
    PlayerController::State state = PlayerController::State::idle;
    bool grounded = false;
    bool walled = false;
    bool attacking = false;
    bool canBlink = false;
    bool canUltimate = false;
    bool onPlatform = false;
    bool switchInReach = false;  // the hero's blade touches a trap or arm switch now
    bool enemyInReach = false;   // ... or an enemy's hurt box
    bool rightHeld = false;      // the hero believes a run control is held
    bool leftHeld = false;
    int facing = 1;
    int jumpCount = 0;
    float health = 0.0f;
    float maxHealth = 0.0f;
    bool dead = false;
    bool inputOpen = false;

    bool hasExit = false;
    Vec2 exit;
    bool exitOpen = false;
    float mustKill = 0.0f;  // enemies still to kill before the exit opens
    bool levelWon = false;

    std::vector<BotEnemy> enemies;  // alive ones
    std::vector<BotHazard> hazards;
    std::vector<BotHazard> barriers;  // solid things a lever takes away
    std::vector<BotSwitch> switches;  // not yet struck
    int checkpointsReached = 0;

    BotPopups popups;
};

}  // namespace sb
