#pragma once

#include <string>

#include "app/bot/BotHands.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/BotSenses.h"

namespace sb {

class World;

// The built-in player: reads the level and plays it through the same touch buttons a person
// uses, taps through stories, dialogues, revive offers and ads, and reaches the exit. It acts
// once per frame, before the frame runs. It is done when the level is won, and gives up when
// it has made no progress for a long time.
class Bot {
public:
    enum class Outcome { playing, finished, failed };
    static constexpr float kGiveUpSeconds = 300.0f;
    static constexpr float kNoLevelSeconds = 5.0f;

    explicit Bot(World& world);
    void Think();

    Outcome outcome() const { return outcome_; }
    const std::string& LevelName() const { return level_; }

private:
    void EnterScene();
    void AnswerPopups(const BotView& view);
    void WatchDeath(const BotView& view);
    void WatchProgress(const BotView& view, float elapsed);
    void Act(const BotIntent& intent, const BotView& view);
    void GiveUp(const std::string& why);

    World& world_;
    BotSenses senses_;
    BotHands hands_;
    BotPlanner planner_;
    Outcome outcome_ = Outcome::playing;
    long scenesSeen_ = -1;
    std::string scene_;
    std::string level_;  // the level being played, once one is seen
    float withoutHero_ = 0.0f;
    bool toldStory_ = false;
    bool wasDead_ = false;
    bool fellToDeath_ = false;
    int deaths_ = 0;
    float tapTimer_ = 0.0f;

    // Progress in the level: the closest it came to the exit, the most kills and checkpoints.
    float sinceProgress_ = 0.0f;
    float bestExitDistance_ = 0.0f;
    bool hasBestExit_ = false;
    float bestKills_ = 0.0f;
    float bestSouls_ = 0.0f;
    int bestCheckpoints_ = 0;
};

}  // namespace sb
