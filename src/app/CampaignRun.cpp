/*
 * Drives whole levels and the shop visits between them by stepping the world at a fixed frame
 * time, with a fresh bot for each level and a fresh shopper for each visit. Play loads only the
 * first scene itself; after that the taps of the bot and the shopper move the game on, and Play
 * checks where it has arrived. Each level's results are measured from outside, by comparing the
 * hero and the save data between frames.
 */
#include "app/CampaignRun.h"

#include <filesystem>
#include <fstream>

#include "app/Bot.h"
#include "app/bot/BotShopper.h"
#include "game/data/DataManager.h"
#include "game/data/SaveCodec.h"
#include "game/level/MainManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/ContentSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {

bool CampaignRun::Play(float levelSeconds) {
    levels_.clear();
    if (!world_.content() || !world_.LoadSceneNow(world_.content()->SceneName(first_))) {
        return false;
    }
    for (int index = first_; index <= last_; ++index) {
        LevelRun run;
        run.scene = world_.content()->SceneName(index);
        // Shop only reports that some scene was loaded; this makes sure it is the next level in
        // the build order.
        if (world_.SceneName() != run.scene) {
            Log::Write("campaign: expected " + run.scene + ", the game is in " +
                       world_.SceneName());
            return false;
        }
        const bool finished = PlayLevel(run, levelSeconds);
        // Stored before the check, so a level that was not finished still appears in levels().
        levels_.push_back(run);
        if (!finished) {
            return false;
        }
        if (index == last_ || world_.SceneName() != "Menu_finishLVL") {
            break;  // the last level asked for, or the closing story
        }
        // Passes the stored element: run has already been copied, so purchases written to it would
        // be lost.
        if (!Shop(levels_.back())) {
            return false;
        }
        // Comes after the shopping so that the save includes the purchases; "BOSS 3" gives
        // after-world3.bin.
        if (run.scene.rfind("BOSS ", 0) == 0) {
            KeepSave("after-world" + run.scene.substr(5) + ".bin");
        }
    }
    return true;
}

void CampaignRun::KeepSave(const std::string& name) const {
    if (savesFolder_.empty()) {
        return;
    }
    const std::filesystem::path file = std::filesystem::path(savesFolder_) / name;
    const std::vector<uint8_t> bytes = EncodeSave(DataManager::data);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    Log::Write(out ? "campaign: kept " + file.string() : "campaign: cannot write " + file.string());
}

bool CampaignRun::PlayLevel(LevelRun& run, float levelSeconds) {
    Bot bot(world_);
    const float soulsBefore = DataManager::data.souls;
    uint64_t heroId = 0;
    float lastHealth = 0.0f;
    bool wasDead = false;
    bool surveyed = false;
    // Counts frames, about 18000 for 300 s, so frames in other scenes use up the limit too, though
    // run.seconds leaves them out.
    const int limit = static_cast<int>(levelSeconds / kDt);
    for (int i = 0; i < limit && bot.outcome() == Bot::Outcome::playing; ++i) {
        bot.Think();
        world_.Frame(kDt);
        if (world_.SceneName() != run.scene) {
            continue;
        }
        run.seconds += world_.clock.DeltaTime();
        PlayerController* hero = PlayerController::instance;
        if (!hero) {
            continue;
        }
        if (!surveyed) {
            run.facts = SurveyLevel(world_);
            surveyed = true;
        }
        // A restart brings a new hero at full health.
        if (hero->gameObject()->id() != heroId) {
            heroId = hero->gameObject()->id();
            lastHealth = hero->health;
        }
        // Only drops are added up: health going 5, 3, 4, 2 gives 2 + 2 = 4.
        if (hero->health < lastHealth) {
            run.damage += lastHealth - hero->health;
        }
        lastHealth = hero->health;
        const bool dead = MainManager::instance &&
                          MainManager::instance->state == MainManager::State::lose;
        run.deaths += dead && !wasDead ? 1 : 0;
        wasDead = dead;
    }
    run.finished = bot.outcome() == Bot::Outcome::finished;
    // Taken before Shop runs, so spending does not lower it.
    run.souls = DataManager::data.souls - soulsBefore;
    return run.finished;
}

bool CampaignRun::Shop(LevelRun& run) {
    BotShopper shopper(world_);
    const long loads = world_.ScenesLoaded();
    // A generous minute of taps; the shop takes a few seconds.
    for (int i = 0; i < static_cast<int>(60.0f / kDt) && world_.ScenesLoaded() == loads; ++i) {
        shopper.Think();
        world_.Frame(kDt);
    }
    run.bought = shopper.purchases();
    return world_.ScenesLoaded() != loads;
}

}  // namespace sb
