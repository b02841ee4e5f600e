/*
 * Runs the bot through the campaign and formats the outcome as a Markdown table. RunLevelReport()
 * finds the range of level scenes, lets CampaignRun play them, and passes the collected runs to
 * LevelTable(). Each row joins what the level holds with how the bot did.
 */
#include "app/LevelReport.h"

#include <cmath>
#include <cstdio>

#include "platform/content/ContentSource.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

std::string Whole(float v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

// "skeleton 4, zombie 3"
std::string Counts(const std::map<std::string, int>& counts) {
    std::string out;
    for (const auto& [kind, n] : counts) {
        out += (out.empty() ? "" : ", ") + kind + " " + std::to_string(n);
    }
    return out.empty() ? "—" : out;
}

// rfind() with position 0 can match only at the start, so this is a prefix test.
bool IsLevel(const std::string& scene) {
    return scene.rfind("LVL ", 0) == 0 || scene.rfind("BOSS ", 0) == 0;
}

}  // namespace

std::string LevelTable(const std::vector<LevelRun>& levels) {
    std::string out =
        "| level | length m | enemies | kill to exit | checkpoints | hazards | souls available "
        "| bot time s | bot damage | bot deaths | bot souls | bot bought after |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelRun& r : levels) {
        const LevelFacts& f = r.facts;
        // A spawner can add enemies during play, so its mark and the "+" after the souls show that
        // the placed totals are a lower bound.
        out += "| " + r.scene + " | " + Whole(f.length) + " | " + Counts(f.enemies) +
               (f.spawner ? " + spawner" : "") + " | " + std::to_string(f.mustKill) + " | " +
               std::to_string(f.checkpoints) + " | " + Counts(f.hazards) + " | " + Whole(f.souls) +
               (f.spawner ? "+" : "") + " | " + (r.finished ? Whole(r.seconds) : "not finished") +
               " | " + Whole(r.damage) + " | " + std::to_string(r.deaths) + " | " + Whole(r.souls) +
               " | " + (r.bought.empty() ? "—" : r.bought) + " |\n";
    }
    return out;
}

int RunLevelReport(World& world, const std::string& savesFolder, std::string& table) {
    ContentSource* content = world.content();
    int last = 0;
    // Scene 0 is skipped, and the first scene that is not a level ends the range. Without content,
    // or with no level at index 1, last stays 0.
    for (int i = 1; content && i < content->SceneCount() && IsLevel(content->SceneName(i)); ++i) {
        last = i;
    }
    CampaignRun run(world, 1, last);
    if (!savesFolder.empty()) {
        run.KeepWorldSaves(savesFolder);
    }
    // With last at 0 nothing is played and the result is 1. The table is written either way, so an
    // unfinished campaign still reports its levels.
    const bool all = last > 0 && run.Play();
    table = LevelTable(run.levels());
    return all ? 0 : 1;
}

}  // namespace sb
