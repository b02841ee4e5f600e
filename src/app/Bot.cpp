/*
 * Plays the game one step per frame: the senses turn the world into a view, the planner turns the
 * view into an intent, and the hands turn the intent into touches. Scene changes, the progress
 * watch, a win and popups are handled before that, and each can end the step early. State kept
 * between frames tells a restart from a new level and a new death from an old one. Once the
 * outcome is finished or failed it stays so, and later steps only lift the touches.
 */
#include "app/Bot.h"

#include <cmath>
#include <cstdio>

#include "game/data/DataManager.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

// Seconds between taps on a story page or a popup: as quick as a player in a hurry.
constexpr float kTapInterval = 0.1f;

}  // namespace

Bot::Bot(World& world) : world_(world), senses_(world), hands_(world), planner_(senses_) {}

void Bot::Think() {
    if (outcome_ != Outcome::playing) {
        hands_.LiftAll();
        return;
    }
    // Unscaled time drives the tap and give-up timers, so they run on while game time is slowed or
    // stopped; the planner gets scaled time.
    const float elapsed = world_.clock.UnscaledDeltaTime();
    const float dt = world_.clock.DeltaTime();
    if (scenesSeen_ != world_.ScenesLoaded()) {
        EnterScene();
    }
    if (outcome_ != Outcome::playing) {
        return;
    }
    const BotView view = senses_.Look(elapsed);
    tapTimer_ -= elapsed;
    // Runs before the popup and hero checks, so time spent behind a popup that never closes also
    // counts towards giving up.
    WatchProgress(view, elapsed);
    if (outcome_ != Outcome::playing) {
        return;
    }
    if (view.levelWon) {
        Log::Write("bot: the level is won");
        outcome_ = Outcome::finished;
        return;
    }
    if (view.popups.Any()) {
        hands_.LiftAll();
        AnswerPopups(view);
        return;
    }
    if (!view.hasHero) {
        // A menu or a story scene has nothing to play: say so soon rather than after the
        // long wait for progress.
        withoutHero_ += elapsed;
        if (withoutHero_ >= kNoLevelSeconds) {
            GiveUp("no hero to play in scene " + scene_ + "; start the bot in a level (--scene)");
        }
        return;
    }
    withoutHero_ = 0.0f;
    WatchDeath(view);
    Act(planner_.Decide(view, dt), view);
}

void Bot::EnterScene() {
    scenesSeen_ = world_.ScenesLoaded();
    const std::string previous = scene_;
    scene_ = world_.SceneName();
    hands_.LiftAll();
    planner_.Reset();
    toldStory_ = false;
    wasDead_ = false;
    // Reaching one of these scenes is a win only after a level was entered: a bot started here
    // still has an empty level_ and takes the scene for its level.
    if (!level_.empty() && (scene_ == "Menu_finishLVL" || scene_ == "LastStory")) {
        Log::Write("bot: finished " + level_ + " (kills " + BotNumber(bestKills_) + ", souls " +
                   BotNumber(bestSouls_) + ", deaths " + std::to_string(deaths_) + ")");
        outcome_ = Outcome::finished;
        return;
    }
    if (scene_ == previous) {
        Log::Write("bot: the level starts again");
        return;  // a restart keeps the progress made: it has to be beaten, not repeated
    }
    level_ = scene_;
    sinceProgress_ = 0.0f;
    hasBestExit_ = false;
    bestKills_ = bestSouls_ = 0.0f;
    bestCheckpoints_ = 0;
    deaths_ = 0;
    Log::Write("bot: playing " + scene_);
}

// Sends at most one tap per call, then waits kTapInterval, about six frames at 60 a second. An
// ad's close button goes before a revive offer, and that before a story page.
void Bot::AnswerPopups(const BotView& view) {
    if (tapTimer_ > 0.0f) {
        return;
    }
    tapTimer_ = kTapInterval;
    const BotPopups& p = view.popups;
    if (p.adClose) {
        Log::Write("bot: closing the ad");
        hands_.Tap(p.adClose.Get());
    } else if (p.reviveYes || p.reviveNo) {
        // Rising where the hero lies only helps when it did not fall: in a pit it would fall
        // again, so then the checkpoint is the better answer.
        const bool takeVideo = p.reviveYes && !fellToDeath_;
        Log::Write(std::string("bot: revive offer: ") +
                   (takeVideo ? "watching the video to rise here" : "back to the checkpoint"));
        hands_.Tap(takeVideo ? p.reviveYes.Get() : p.reviveNo.Get());
    } else if (p.storyNext) {
        if (!toldStory_) {
            Log::Write("bot: tapping through the story");
            toldStory_ = true;
        }
        hands_.Tap(p.storyNext.Get());
    }
}

// Acts on the change between alive and dead, so a death lasting many frames is counted once.
// fellToDeath_ is kept for the revive offer, which AnswerPopups handles later.
void Bot::WatchDeath(const BotView& view) {
    if (view.dead && !wasDead_) {
        ++deaths_;
        float top = 0.0f;
        const std::optional<float> ground =
            senses_.GroundTop(view.hero.x, view.hero.y + 0.5f, 14.0f);
        // The hazard test runs only when ground has a value, so the 0 in top never reaches it.
        fellToDeath_ = !ground || senses_.Hazardous(view, view.hero.x, ground.value_or(top));
        Log::Write("bot: the hero died at x=" + BotNumber(view.hero.x) +
                   (fellToDeath_ ? " (a fall)" : "") + ", deaths " + std::to_string(deaths_));
    }
    if (!view.dead && wasDead_) {
        planner_.Reset();
    }
    wasDead_ = view.dead;
}

void Bot::WatchProgress(const BotView& view, float elapsed) {
    bool progress = false;
    if (view.hasHero && view.hasExit) {
        const float distance = std::fabs(view.exit.x - view.hero.x);
        // Only horizontal distance counts, and it must beat the best by more than 1, so pacing to
        // and fro is not progress: with a best of 50, 49.5 leaves the timer running, while 48.9
        // resets it and becomes the new best.
        if (!hasBestExit_ || distance < bestExitDistance_ - 1.0f) {
            bestExitDistance_ = distance;
            hasBestExit_ = true;
            progress = true;
        }
    }
    // Kills won back after a restart are no progress until they pass the best of earlier attempts:
    // after a best of 5, only a higher count resets the timer.
    if (DataManager::data.currKills > bestKills_) {
        bestKills_ = DataManager::data.currKills;
        progress = true;
    }
    if (DataManager::data.currSouls > bestSouls_) {
        bestSouls_ = DataManager::data.currSouls;
        progress = true;
    }
    if (view.checkpointsReached > bestCheckpoints_) {
        bestCheckpoints_ = view.checkpointsReached;
        progress = true;
    }
    sinceProgress_ = progress ? 0.0f : sinceProgress_ + elapsed;
    if (sinceProgress_ >= kGiveUpSeconds) {
        std::string why = "no progress for " + BotNumber(kGiveUpSeconds) + " s in " + scene_;
        if (view.hasHero) {
            why += " at x=" + BotNumber(view.hero.x) + " y=" + BotNumber(view.hero.y);
        }
        if (view.hasExit) {
            why +=
                std::string(", exit at x=") + BotNumber(view.exit.x) +
                (view.exitOpen ? " (open)" : " (closed, " + BotNumber(view.mustKill) + " to kill)");
        } else {
            why += ", no exit found";
        }
        GiveUp(why);
    }
}

// The run is passed on at every step, so a change of it reaches the hands at once; the others are
// single taps, and several may go out in one step.
void Bot::Act(const BotIntent& intent, const BotView& view) {
    hands_.HoldRun(intent.run, view);
    if (intent.jump) {
        hands_.TapJump();
    }
    if (intent.attack) {
        hands_.TapAttack();
    }
    if (intent.blink) {
        hands_.TapBlink();
    }
    if (intent.super) {
        hands_.TapSuper();
    }
}

// Think learns of a failure inside WatchProgress by checking outcome_ right after the call.
void Bot::GiveUp(const std::string& why) {
    Log::Write("bot: giving up: " + why);
    hands_.LiftAll();
    outcome_ = Outcome::failed;
}

}  // namespace sb
