#pragma once

#include <string>
#include <vector>

#include "app/LevelSurvey.h"

namespace sb {

class World;

// One level as the bot played it in a run of the campaign.
struct LevelRun {
    std::string scene;
    LevelFacts facts;
    bool finished = false;
    float seconds = 0.0f;  // game time from the level's load to its completion
    float damage = 0.0f;   // health the hero lost, over every attempt
    int deaths = 0;
    float souls = 0.0f;  // souls banked while playing it
    std::string bought;  // what the bot bought in the shop after it
};

// The bot plays the campaign as a player would: from the level at `first` in the build order,
// each level to its exit, then on the level complete screen it shops and taps "Next", until
// the level at `last` is done (or the closing story starts). It stops at the first level it
// cannot finish within `levelSeconds` of game time. The world must have content and a data
// directory; a new save starts the campaign from the beginning.
class CampaignRun {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    CampaignRun(World& world, int first, int last) : world_(world), first_(first), last_(last) {}

    // Plays it all; false when a level was not finished.
    bool Play(float levelSeconds = 300.0f);
    // Writes the save as it stands after each world (its boss beaten and the shopping done) to
    // <folder>/after-world<N>.bin: the saves the campaign's tests start each world from.
    void KeepWorldSaves(const std::string& folder) { savesFolder_ = folder; }
    const std::vector<LevelRun>& levels() const { return levels_; }

private:
    bool PlayLevel(LevelRun& run, float levelSeconds);
    bool Shop(LevelRun& run);
    void KeepSave(const std::string& name) const;

    World& world_;
    int first_;
    int last_;
    std::vector<LevelRun> levels_;
    std::string savesFolder_;
};

}  // namespace sb
