// What --validate and a running game say of an enemy or a crypt short of what it needs: a
// tuning record that leaves out a field the brain reads or holds a wrong type, a template
// without a child its brain needs, a crypt or a shaman naming a template that does not exist,
// a level without a pool a shaman takes from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "game/enemies/AI_shaman.h"
#include "game/enemies/EnemyDataLibrary.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/GroundArena.h"
#include "game/world/Crypt.h"
#include "platform/content/ContentDir.h"
#include "platform/content/ContentValidation.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TextLines.h"

namespace {

const std::string kBroken = std::string(SB_TEST_DIR) + "/fixtures/content/broken_enemies";

TEST(EnemyParts, EachFaultIsNamedByFileAndPlace) {
    sb::ComponentRegistry registry;
    sb::RegisterAllComponents(registry);
    std::vector<std::string> lines;
    const std::string content = sb::ContentDir();
    sb::SetContentDir(kBroken);  // the records the fixtures name live there
    sb::ValidateContent(kBroken, registry, lines);
    const int faults = CheckEnemyParts(kBroken, registry, lines);
    sb::SetContentDir(content);
    EnemyDataLibrary::Clear();

    const char* expected[] = {
        "error: templates/lacking_runner.json: components[0].data: enemy data "
        "\"enemies/lacking.json\" has no \"turnAroundDelay\", which AI_runner reads",
        "error: templates/wrong_runner.json: components[0].data: enemy data "
        "\"enemies/wrong_type.json\" cannot be used",
        "error: templates/blind_runner.json: Runner: AI_runner: no child with a detect box "
        "Detector "
        "of its type; the enemy never sees the hero",
        "error: templates/blind_runner.json: Runner: AI_runner: no child with a hurt box Detector "
        "of its type; the enemy cannot be hit",
        "error: templates/no_shield.json: Shieldman: AI_shieldman: no death shield at child 5 (it "
        "has 3 children)",
        "error: templates/no_shield_too.json: Shieldman: AI_shieldman: no death shield at child 5",
        "error: templates/lost_crypt.json: components[0].mobToSpawn: no template \"skeletn\"",
        "error: templates/lost_crypt.json: Crypt: Crypt: no picture at child 2",
        "error: templates/lost_shaman.json: Shaman: AI_shaman: its tuning's summonMob names no "
        "template (\"nobody\")",
        "error: scenes/Pools.json: Shaman: AI_shaman: the level's pools have no \"SpawnEffect\"",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(AnyLineHas(lines, line)) << line << "\nnot among\n" << Joined(lines);
    }
    EXPECT_FALSE(AnyLineHas(lines, "scenes/Pools.json: Shaman: AI_shaman: its tuning's"))
        << "a template's fault is told once, not again for its copy in a scene";
    EXPECT_GE(faults, 7);
}

class EnemyPartsInPlay : public GroundArena {};

// In play the same faults are said once in the log, and the level goes on.
TEST_F(EnemyPartsInPlay, AMissingTemplateIsLoggedOnceAndTheGameGoesOn) {
    sb::GameObject* object = world->Instantiate("crypt", {6.0f, 0.0f});
    Crypt* crypt = object->GetComponent<Crypt>();
    crypt->mobToSpawn = "nobody";
    crypt->spawnInterval = 0.5f;
    auto s = SpawnKind<AI_shaman>("shaman", -6.0f);  // the hero at 0 is in its sight
    Tune(s, [](EnemyData& d) {
        d.summonMob = "nobody";
        d.summonCooldown = 1.0f;
    });
    Seconds(4.0f);
    int said = 0;
    for (const std::string& line : sb::Log::Captured()) {
        said += line.find("\"nobody\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 2) << Joined(sb::Log::Captured());
    EXPECT_EQ(s.brain->state, AI_shaman::State::summon) << "it goes on summoning nothing";
}

}  // namespace
