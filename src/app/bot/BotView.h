#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/enemies/EnemyBrain.h"
#include "game/player/PlayerController.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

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

// An enemy as the bot sees it: where it is, whether the exit waits for it, its kind (the sensor
// type that addresses its brain) and what it does that matters in a fight.
struct BotEnemy {
    uint64_t objectId = 0;
    Vec2 position;  // feet
    bool mustKill = false;
    Detector::Type kind = Detector::Type::melee;
    EnemyTraits traits;
    int facing = 1;  // +1 right, -1 left
    float health = 0.0f;
    float moving = 0.0f;  // its body's pace along x: ±1 walking, ±runMultiplier running, 0 standing
    // What its animation shows, as a player reads a wind-up: the state playing ("Attack",
    // "Cast", "Fire"...) and how long it has played; where its blows land.
    std::string action;
    float actionTime = 0.0f;
    bool hasHitBox = false;
    BotBox hitBox;
};

// A boss's ultimate attack object: where it will hurt and how soon.
struct BotThreat {
    BotBox box;
    float timeToStrike = 0.0f;  // 0 once it strikes
};

// Something the hero's blade breaks: a crystal pays souls, a crypt raises the dead while the
// hero is near it.
struct BotBreakable {
    uint64_t objectId = 0;
    Vec2 position;  // its foot
    bool crypt = false;
    bool raising = false;  // a crypt raising the dead now
    float health = 0.0f;
};

// A walking trap: where its spikes are and where it walks.
struct BotWalker {
    uint64_t objectId = 0;
    BotBox spikes;
    float direction = 0.0f;  // -1, 0 or +1
    float left = 0.0f;       // the ends of its stretch
    float right = 0.0f;
};

// How far the hero gets, worked out from its tuning (content/player.json) and its body: the
// bot plans its leaps and climbs with these, so a change of the tuning changes its plans.
struct BotReach {
    float jumpHeight = 0.0f;  // one jump from standing
    float climb = 0.0f;       // the highest ledge both jumps land on
    float leap = 0.0f;        // the widest stretch both jumps carry the running hero over
    float blink = 0.0f;       // one blink's length
};

// An enemy shot in flight: where it is, how it moves now (a homing shot straight at the hero)
// and how big it is.
struct BotShot {
    Vec2 position;
    Vec2 velocity;
    float radius = 0.0f;
    bool homing = false;
};

// A lever that stops a trap or opens a way: striking it switches off the hazards it guards, or
// takes away the barriers (a bricked-up door) it guards. A bell is rung by walking into it and
// raises a way across (a bridge's deck).
struct BotSwitch {
    uint64_t objectId = 0;
    Vec2 position;
    std::vector<uint64_t> guards;  // object ids of the hazards, barriers or ways it changes
    bool touch = false;            // set off by the hero's body, not its blade
};

// The popups on the screen that wait for a tap, by the buttons a player would tap.
struct BotPopups {
    Ref<Button> storyNext;  // a story or a boss dialogue
    Ref<Button> reviveYes;  // the revive offer
    Ref<Button> reviveNo;
    Ref<Button> adClose;  // an ad on the screen
    bool Any() const {
        return static_cast<bool>(storyNext) || static_cast<bool>(reviveYes) ||
               static_cast<bool>(reviveNo) || static_cast<bool>(adClose);
    }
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
    bool switchInReach = false;     // the hero's blade touches a trap or arm switch now
    bool enemyInReach = false;      // ... or an enemy's hurt box
    bool breakableInReach = false;  // ... or a crystal or a crypt
    bool rightHeld = false;         // the hero believes a run control is held
    bool leftHeld = false;
    int facing = 1;
    int jumpCount = 0;
    BotReach reach;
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
    std::vector<BotShot> shots;     // enemy shots in flight
    std::vector<BotHazard> hazards;
    std::vector<BotHazard> barriers;  // solid things a lever takes away
    std::vector<BotHazard> ways;      // ground a bell raises, not there yet
    std::vector<BotThreat> threats;
    std::vector<BotSwitch> switches;       // not yet struck
    std::vector<BotBreakable> breakables;  // not yet broken
    std::vector<BotWalker> walkers;
    int checkpointsReached = 0;

    BotPopups popups;
};

}  // namespace sb
