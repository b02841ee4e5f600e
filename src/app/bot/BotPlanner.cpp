#include "app/bot/BotPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/bot/BotSenses.h"
#include "app/bot/MeleeTactic.h"
#include "game/world/PlatformPath.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace sb {

std::string BotNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

namespace {

int Sign(float v) {
    return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
}

// Standing this far from a lever puts it in the middle of the blade's reach.
constexpr float kLeverStand = 0.9f;
constexpr float kBellReach = 15.0f;  // how far back the hero goes to ring a bell
// A closed exit is waited at from a step away: the level completes on entering it open.
constexpr float kExitWait = 1.8f;
// Columns ahead closer than this to an unsafe one are the edge: jump or stop here.
constexpr float kEdge = 0.75f;
// A wall this close ahead is jumped.
constexpr float kWallJump = 0.9f;

}  // namespace

void BotPlanner::Reset() {
    goal_ = Goal{};
    attackTimer_ = jumpTimer_ = waitTimer_ = stuckTimer_ = 0.0f;
    reverseTimer_ = bounceTimer_ = atExitTimer_ = leverTimer_ = 0.0f;
    ignoredLevers_.clear();
    boarding_ = false;
    walkingTraps_.Reset();
    recoveries_ = 0;
    lastRun_ = 0;
    fighting_ = 0;
    said_.clear();
}

BotIntent BotPlanner::Decide(const BotView& v, float dt) {
    attackTimer_ -= dt;
    jumpTimer_ -= dt;
    reverseTimer_ -= dt;
    bounceTimer_ -= dt;
    BotIntent out;
    if (!v.hasHero || v.dead) {
        lastRun_ = 0;
        return out;
    }
    if (!v.inputOpen) {
        // A blink or a throw shuts the controls for a moment; letting go of run meanwhile
        // would leave the hero standing when they open again.
        const bool ownMove = v.state == PlayerController::State::blink ||
                             v.state == PlayerController::State::shuriken;
        out.run = ownMove ? lastRun_ : 0;
        lastRun_ = out.run;
        return out;
    }

    Goal goal = ChooseGoal(v);
    const BotSwitch* lever = LeverOnTheWay(v, goal.x);
    if (lever) {
        goal = Goal{GoalKind::lever, lever->position.x, lever->objectId};
    }
    if (goal.kind != goal_.kind || goal.id != goal_.id) {
        const std::string key = "goal" + std::to_string(static_cast<int>(goal.kind)) + "/" +
                                std::to_string(goal.id) + (v.exitOpen ? "open" : "");
        switch (goal.kind) {
            case GoalKind::exit:
                Say(key, std::string("bot: heading for the exit at x=") + BotNumber(goal.x) +
                             (v.exitOpen ? "" : " (closed)"));
                break;
            case GoalKind::enemy:
                Say(key, "bot: hunting an enemy at x=" + BotNumber(goal.x) + " (" +
                             BotNumber(v.mustKill) + " to kill for the exit)");
                break;
            case GoalKind::lever:
                Say(key, std::string(lever->touch ? "bot: going to ring the bell at x="
                                                  : "bot: going to strike the trap switch at x=") +
                             BotNumber(goal.x));
                break;
            case GoalKind::none:
                Say(key, "bot: nothing to head for in this level");
                break;
        }
    }
    if (goal_.kind == GoalKind::lever && goal.id != goal_.id) {
        bool standing = false;
        for (const BotSwitch& s : v.switches) {
            standing = standing || s.objectId == goal_.id;
        }
        if (!standing) {
            Say("lever-done" + std::to_string(goal_.id),
                std::string(goalBell_ ? "bot: the bell at x=" + BotNumber(goal_.x) + " rang"
                                      : "bot: the trap switch at x=" + BotNumber(goal_.x) +
                                            " is turned"));
        }
    }
    goal_ = goal;
    goalBell_ = lever && lever->touch;

    const BotEnemy* enemy = EnemyToFight(v);
    const BotBreakable* breakable = breakables_.Choose(v, goal.x);
    if (breakable && (breakable->crypt || !enemy)) {
        breakables_.Strike(*this, v, *breakable, out, dt);
    } else if (enemy) {
        Fight(v, *enemy, out, dt);
    } else {
        UseUltimate(v, out);
        switch (goal.kind) {
            case GoalKind::none:
                break;
            case GoalKind::exit:
                ApproachExit(v, out, dt);
                break;
            case GoalKind::enemy:
                Travel(v, HuntX(v, goal), MeleeTactic::kStrikeStand, out, dt);
                break;
            case GoalKind::lever:
                StrikeLever(v, goal.x, out, dt);
                break;
        }
    }
    lastRun_ = out.run;
    return out;
}

BotPlanner::Goal BotPlanner::ChooseGoal(const BotView& v) const {
    if (v.hasExit && (v.exitOpen || v.mustKill <= 0.0f)) {
        return Goal{GoalKind::exit, v.exit.x, 0};
    }
    // The exit waits for kills: the nearest enemy that must die, or any enemy when none of
    // those can be seen (a spawner may bring them).
    const BotEnemy* best = nullptr;
    float bestCost = 0.0f;
    for (bool mustKillOnly : {true, false}) {
        for (const BotEnemy& e : v.enemies) {
            if (mustKillOnly && !e.mustKill) {
                continue;
            }
            const float cost =
                std::fabs(e.position.x - v.hero.x) + 2.0f * std::fabs(e.position.y - v.hero.y);
            if (!best || cost < bestCost) {
                best = &e;
                bestCost = cost;
            }
        }
        if (best) {
            return Goal{GoalKind::enemy, best->position.x, best->objectId};
        }
    }
    if (v.hasExit) {
        return Goal{GoalKind::exit, v.exit.x, 0};
    }
    return Goal{};
}

// Where to go for an enemy: beside it, or, when it is on the ground below a ledge the hero
// stands on, past it, so the hero steps off the ledge instead of waiting above it.
float BotPlanner::HuntX(const BotView& v, const Goal& goal) const {
    if (!v.grounded) {
        return goal.x;  // above an enemy in a jump, the hero is coming down to it anyway
    }
    for (const BotEnemy& e : v.enemies) {
        if (e.objectId != goal.id || e.position.y > v.hero.y - 1.6f) {
            continue;
        }
        const float dx = e.position.x - v.hero.x;
        if (std::fabs(dx) < MeleeTactic::kStrikeStand + 1.0f) {
            const float side =
                dx != 0.0f ? static_cast<float>(Sign(dx)) : static_cast<float>(v.facing);
            return e.position.x + side * 2.5f;
        }
    }
    return goal.x;
}

const BotEnemy* BotPlanner::EnemyToFight(const BotView& v) const {
    const BotEnemy* nearest = nullptr;
    int nearestPriority = 0;
    for (const BotEnemy& e : v.enemies) {
        const BotTactic& tactic = tactics_.For(e.kind);
        const float dx = std::fabs(e.position.x - v.hero.x);
        if (dx > tactic.EngageRange(v, e) ||
            std::fabs(e.position.y - v.hero.y) > tactic.EngageHeight()) {
            continue;
        }
        const int priority = tactic.Priority();
        if (!nearest || priority > nearestPriority ||
            (priority == nearestPriority && dx < std::fabs(nearest->position.x - v.hero.x))) {
            nearest = &e;
            nearestPriority = priority;
        }
    }
    return nearest;
}

// A lever is worth a detour when a trap it stops, or a barrier it takes away, lies between the
// hero and its goal and the lever comes before it.
const BotSwitch* BotPlanner::LeverOnTheWay(const BotView& v, float goalX) const {
    const float lo = std::fmin(v.hero.x, goalX);
    const float hi = std::fmax(v.hero.x, goalX);
    std::vector<const BotHazard*> removable;
    for (const BotHazard& h : v.hazards) {
        removable.push_back(&h);
    }
    for (const BotHazard& h : v.barriers) {
        removable.push_back(&h);
    }
    const BotSwitch* nearest = nullptr;
    for (const BotSwitch& s : v.switches) {
        if (std::find(ignoredLevers_.begin(), ignoredLevers_.end(), s.objectId) !=
            ignoredLevers_.end()) {
            continue;
        }
        for (const BotHazard* hp : removable) {
            const BotHazard& h = *hp;
            bool guarded = false;
            for (uint64_t id : s.guards) {
                guarded = guarded || id == h.objectId;
            }
            if (!guarded || !h.box.OverlapsX(lo, hi)) {
                continue;
            }
            const float trap = (h.box.left + h.box.right) / 2.0f;
            const bool sameSide = Sign(s.position.x - v.hero.x) == Sign(trap - v.hero.x) ||
                                  std::fabs(s.position.x - v.hero.x) < kLeverStand;
            const float away = std::fabs(s.position.x - v.hero.x);
            if (sameSide && away < std::fabs(trap - v.hero.x) &&
                std::fabs(s.position.y - v.hero.y) < 3.0f &&
                (!nearest || away < std::fabs(nearest->position.x - v.hero.x))) {
                nearest = &s;  // the nearest first: a farther one may lie past a barrier
            }
        }
        // A bell is worth going back for: on the hero's side of the way it raises, not far.
        for (const BotHazard& way : v.ways) {
            if (!s.touch ||
                std::find(s.guards.begin(), s.guards.end(), way.objectId) == s.guards.end() ||
                !way.box.OverlapsX(lo, hi)) {
                continue;
            }
            const float middle = (way.box.left + way.box.right) / 2.0f;
            const float away = std::fabs(s.position.x - v.hero.x);
            if (Sign(s.position.x - middle) == Sign(v.hero.x - middle) && away < kBellReach &&
                std::fabs(s.position.y - v.hero.y) < 3.0f &&
                (!nearest || away < std::fabs(nearest->position.x - v.hero.x))) {
                nearest = &s;
            }
        }
    }
    return nearest;
}

void BotPlanner::Fight(const BotView& v, const BotEnemy& enemy, BotIntent& out, float dt) {
    const BotTactic& tactic = tactics_.For(enemy.kind);
    if (enemy.objectId != fighting_) {
        fighting_ = enemy.objectId;
        Say("fight" + std::to_string(enemy.objectId),
            "bot: fighting the enemy at x=" + BotNumber(enemy.position.x) + " with the " +
                tactic.Name() + " tactic");
    }
    tactic.Fight(*this, v, enemy, out, dt);
}

void BotPlanner::Strike(BotIntent& out, float interval) {
    if (attackTimer_ <= 0.0f) {
        out.attack = true;
        attackTimer_ = interval;
    }
}

bool BotPlanner::BlinkClear(const BotView& v, int dir) const {
    // The running hero's speed carries on through the blink, well past its own length.
    const float carry = 2.5f;
    return !senses_.WallAhead({v.hero.x, v.hero.y + 0.9f}, dir, v.reach.blink + carry).has_value();
}

void BotPlanner::ApproachExit(const BotView& v, BotIntent& out, float dt) {
    const float dx = v.exit.x - v.hero.x;
    if (!v.exitOpen) {
        // Wait beside it: stepping in after it opens is what completes the level.
        atExitTimer_ = 0.0f;
        const int side = dx >= 0.0f ? 1 : -1;
        Travel(v, v.exit.x - static_cast<float>(side) * kExitWait, 0.4f, out, dt);
        if (out.run == 0) {
            Say("wait-exit", "bot: waiting for the exit to open at x=" + BotNumber(v.exit.x));
        }
        return;
    }
    Travel(v, v.exit.x, 0.25f, out, dt);
    if (std::fabs(dx) < 0.6f) {
        // In the exit but the level goes on: it opened while the hero stood inside it.
        atExitTimer_ += dt;
        if (atExitTimer_ > 1.5f) {
            Say("exit-again", "bot: stepping out of the exit to enter it again");
            reverseTimer_ = 0.4f;
            atExitTimer_ = 0.0f;
        }
    } else {
        atExitTimer_ = 0.0f;
    }
}

void BotPlanner::StrikeLever(const BotView& v, float leverX, BotIntent& out, float dt) {
    const float dx = leverX - v.hero.x;
    const int toward = dx >= 0.0f ? 1 : -1;
    bool bell = false;
    for (const BotSwitch& s : v.switches) {
        bell = bell || (s.objectId == goal_.id && s.touch);
    }
    if (bell) {
        // Walked into, not struck: the hero goes to where it hangs.
        Travel(v, leverX, 0.2f, out, dt);
        leverTimer_ = std::fabs(dx) < 0.5f ? leverTimer_ + dt : 0.0f;
        if (leverTimer_ > kLeverPatience) {
            Say("bell-fail" + std::to_string(goal_.id),
                "bot: the bell at x=" + BotNumber(leverX) + " does not ring, going on");
            ignoredLevers_.push_back(goal_.id);
            leverTimer_ = 0.0f;
        }
        return;
    }
    if (std::fabs(dx) > kLeverStand + 0.3f) {
        Travel(v, leverX - static_cast<float>(toward) * kLeverStand, 0.3f, out, dt);
        return;
    }
    if (v.facing != toward && !v.switchInReach) {
        out.run = toward;
        return;
    }
    Strike(out, 0.25f);
    leverTimer_ += dt;
    if (leverTimer_ > kLeverPatience) {
        // The lever does not give: get past its trap some other way.
        Say("lever-fail" + std::to_string(goal_.id),
            "bot: the trap switch at x=" + BotNumber(leverX) + " does not turn, passing its trap");
        ignoredLevers_.push_back(goal_.id);
        leverTimer_ = 0.0f;
    }
}

void BotPlanner::UseUltimate(const BotView& v, BotIntent& out) {
    if (!v.canUltimate || v.attacking || v.walled || out.attack ||
        v.state == PlayerController::State::slip || v.state == PlayerController::State::blink) {
        return;
    }
    for (const BotEnemy& e : v.enemies) {
        const float dx = e.position.x - v.hero.x;
        // A shot at a shield is wasted: not at one that blocks on the side it shows the hero.
        const bool facesHero = e.facing == -Sign(dx);
        if ((facesHero && e.traits.frontBlock) || (!facesHero && e.traits.backBlock)) {
            continue;
        }
        if (Sign(dx) == v.facing && std::fabs(dx) > 1.2f && std::fabs(dx) < 12.0f &&
            std::fabs(e.position.y - v.hero.y) < 1.0f) {
            out.super = true;
            return;
        }
    }
}

void BotPlanner::Travel(const BotView& v, float targetX, float arrive, BotIntent& out, float dt) {
    const float dx = targetX - v.hero.x;
    int dir = std::fabs(dx) > arrive ? Sign(dx) : 0;
    if (reverseTimer_ > 0.0f) {
        dir = dx >= 0.0f ? -1 : 1;
    }
    if (v.grounded) {
        OnGround(v, dir, std::fabs(dx), out, dt);
    } else {
        InAir(v, dir, out);
    }
    WatchStuck(v, out, dt);
}

void BotPlanner::OnGround(const BotView& v, int dir, float distance, BotIntent& out, float dt) {
    if (jumpTimer_ <= 0.0f) {
        boarding_ = false;  // landed; just after a jump the hero may not have left the ground
    }
    out.run = dir;
    if (dir == 0) {
        waitTimer_ = 0.0f;
        return;
    }
    if (walkingTraps_.Guide(*this, v, dir, out, dt)) {
        return;
    }
    const Ahead a = Probe(v, dir);
    if (a.wall >= 0.0f && a.wall < kWallJump && (a.gapStart < 0.0f || a.gapStart > a.wall)) {
        if (jumpTimer_ <= 0.0f) {
            out.jump = true;
            jumpTimer_ = 0.25f;
        }
        return;
    }
    if (a.gapStart >= 0.0f && a.gapStart < kEdge) {
        const float reach = v.reach.leap + (v.canBlink && !v.onPlatform ? v.reach.blink : 0.0f);
        const bool tooHigh = a.landingY > v.hero.y + v.reach.climb;
        // A moving platform is jumped at only while it is near or resting: a far one is not
        // where it was by the time the hero lands.
        const float landingX = v.hero.x + static_cast<float>(dir) * a.landing;
        const bool drifting = a.landing > 2.5f && std::fabs(senses_.GroundSpeedX(
                                                      landingX, a.landingY + 0.5f, 1.0f)) > 0.5f;
        if (a.landing >= 0.0f && !tooHigh && !drifting &&
            (a.landing <= reach || waitTimer_ > kLongWait)) {
            if (jumpTimer_ <= 0.0f) {
                // Onto a platform the hero must come down on it, not fly past it.
                boarding_ = senses_.PlatformUnder(landingX, a.landingY + 0.5f, 1.0f) != nullptr;
                Say("leap" + BotNumber(v.hero.x), "bot: jumping a gap of " +
                                                      BotNumber(a.landing - a.gapStart) +
                                                      " m at x=" + BotNumber(v.hero.x));
                out.jump = true;
                jumpTimer_ = 0.25f;
            }
            waitTimer_ = 0.0f;
        } else {
            out.run = 0;
            waitTimer_ += dt;
            Say("wait" + BotNumber(v.hero.x),
                "bot: waiting at x=" + BotNumber(v.hero.x) + " for a way across");
        }
        return;
    }
    waitTimer_ = 0.0f;
    // A long clear stretch towards a far goal goes faster with a blink.
    const float clear = a.gapStart >= 0.0f ? a.gapStart : kProbeReach;
    const float open = a.wall >= 0.0f ? std::fmin(a.wall, clear) : clear;
    if (v.canBlink && !v.onPlatform && !v.attacking && distance > 8.0f && open > 6.5f) {
        out.blink = true;
    }
}

void BotPlanner::InAir(const BotView& v, int dir, BotIntent& out) {
    out.run = dir;
    if (v.state == PlayerController::State::slip) {
        // Sliding down a wall-slip surface: the slide gave both jumps back.
        if (jumpTimer_ <= 0.0f) {
            out.jump = true;
            jumpTimer_ = 0.3f;
        }
        return;
    }
    if (bounceTimer_ > 0.0f) {
        out.run = -dir;
        return;
    }
    if (boarding_) {
        if (const PlatformPath* platform = senses_.PlatformUnder(v.hero.x, v.hero.y, 4.0f)) {
            const float dx = platform->gameObject()->Position().x - v.hero.x;
            out.run = std::fabs(dx) > 0.4f ? Sign(dx) : 0;
            return;
        }
    }
    const float lead = static_cast<float>(dir) * 0.4f;
    float top = 0.0f;
    const bool overDanger = Unsafe(v, v.hero.x + lead, v.hero.y + 0.3f, &top);
    const bool blocked =
        dir != 0 && senses_.WallAhead({v.hero.x, v.hero.y + 0.9f}, dir, 0.6f).has_value();
    const bool rising = v.velocity.y > 1.0f;
    if (!rising && overDanger && dir != 0 && !FootingWithin(v, dir, kProbeStep, v.reach.leap)) {
        // Nothing to come down on within a jump (a platform that has moved on): the edge
        // behind is better than a second jump into the pit.
        float back = 0.0f;
        if (!Unsafe(v, v.hero.x - static_cast<float>(dir) * 0.8f, v.hero.y + 0.3f, &back)) {
            out.run = -dir;
            return;
        }
    }
    if (!rising && jumpTimer_ <= 0.0f && v.jumpCount <= 1 && (overDanger || blocked)) {
        out.jump = true;
        jumpTimer_ = 0.3f;
        return;
    }
    if (!rising && overDanger && dir != 0 && v.canBlink && !v.onPlatform && v.jumpCount >= 2 &&
        v.facing == dir && BlinkClear(v, dir)) {
        // Out of jumps over a pit: a blink holds the height across, if there is footing.
        if (FootingWithin(v, dir, 1.0f, v.reach.blink)) {
            Say("blink" + BotNumber(v.hero.x), "bot: blinking across at x=" + BotNumber(v.hero.x));
            out.blink = true;
            return;
        }
    }
    if (v.walled && blocked && v.velocity.y < 0.0f && v.jumpCount >= 2 && bounceTimer_ < -0.4f) {
        // Falling along a wall-slip surface without jumps: leave it for a moment and touch it
        // again, which starts a new slide.
        bounceTimer_ = 0.1f;
        out.run = -dir;
    }
}

bool BotPlanner::FootingWithin(const BotView& v, int dir, float from, float to) const {
    for (float d = from; d <= to; d += kProbeStep) {
        float top = 0.0f;
        if (!Unsafe(v, v.hero.x + static_cast<float>(dir) * d, v.hero.y + 0.2f, &top)) {
            return true;
        }
    }
    return false;
}

bool BotPlanner::Unsafe(const BotView& v, float x, float fromY, float* top) const {
    const std::optional<float> ground = senses_.GroundTop(x, fromY, 14.0f);
    if (!ground) {
        return true;
    }
    *top = *ground;
    return senses_.Hazardous(v, x, *ground);
}

BotPlanner::Ahead BotPlanner::Probe(const BotView& v, int dir) const {
    Ahead a;
    const float step = static_cast<float>(dir);
    if (std::optional<float> wall =
            senses_.WallAhead({v.hero.x, v.hero.y + 0.35f}, dir, kProbeReach)) {
        a.wall = *wall;
    }
    const float limit = a.wall >= 0.0f ? a.wall - 0.1f : kProbeReach;
    int safeRun = 0;
    float safeStart = 0.0f;
    float safeTop = 0.0f;
    for (float d = kProbeStep; d <= limit; d += kProbeStep) {
        float top = 0.0f;
        const bool bad = Unsafe(v, v.hero.x + step * d, v.hero.y + 0.6f, &top);
        if (bad) {
            if (a.gapStart < 0.0f) {
                a.gapStart = d;
            }
            safeRun = 0;
        } else if (a.gapStart >= 0.0f) {
            if (safeRun == 0) {
                safeStart = d;
                safeTop = top;
            }
            if (++safeRun >= 2) {
                a.landing = safeStart;
                a.landingY = safeTop;
                return a;
            }
        }
    }
    if (a.gapStart >= 0.0f && a.wall >= 0.0f) {
        // The far side of the gap is higher than the hero: its top is the landing.
        const float x = v.hero.x + step * (a.wall + 0.4f);
        float top = 0.0f;
        if (!Unsafe(v, x, v.hero.y + 4.0f, &top)) {
            a.landing = a.wall + 0.4f;
            a.landingY = top;
        }
    }
    return a;
}

void BotPlanner::WatchStuck(const BotView& v, BotIntent& out, float dt) {
    if (out.run == 0) {
        stuckTimer_ = 0.0f;
        stuckX_ = v.hero.x;
        return;
    }
    if (std::fabs(v.hero.x - stuckX_) > 0.35f) {
        stuckX_ = v.hero.x;
        stuckTimer_ = 0.0f;
        if (std::fabs(v.hero.x - recoverX_) > 2.0f) {
            recoveries_ = 0;
        }
        return;
    }
    stuckTimer_ += dt;
    if (stuckTimer_ < kStuckSeconds) {
        return;
    }
    stuckTimer_ = 0.0f;
    recoverX_ = v.hero.x;
    const std::string where = "bot: stuck at x=" + BotNumber(v.hero.x);
    switch (recoveries_++ % 3) {
        case 0:
        case 1:
            Say("stuck" + std::to_string(recoveries_), where + ", jumping");
            out.jump = true;
            jumpTimer_ = 0.25f;
            break;
        default:
            Say("stuck" + std::to_string(recoveries_), where + ", turning back for a moment");
            reverseTimer_ = 0.8f;
            break;
    }
}

void BotPlanner::Say(const std::string& key, const std::string& line) {
    for (const std::string& k : said_) {
        if (k == key) {
            return;
        }
    }
    said_.push_back(key);
    if (said_.size() > 8) {
        said_.pop_front();
    }
    Log::Write(line);
}

}  // namespace sb
