// Shooters that cannot shoot: a tuning record naming a pool the levels lack and a pool that
// holds no enemy shot are named by the content check; a shooter without a shot point and a shot
// without its picture are named where they are authored; in the running game such an enemy
// says so once and fights on without shooting.
#include "game/enemies/AI_range.h"
#include "game/enemies/ShooterContentCheck.h"
#include "support/ShooterArena.h"

namespace {

using State = BrainBase::State;

TEST(ShooterContentCheckTest, EveryShooterNamesAPoolOfEnemyShotsTheLevelsSetUp) {
    struct Case {
        const char* pool;
        const char* line;  // "" when the pool serves
    };
    const Case cases[] = {
        {"Bolt", ""},
        {"Nowhere",
         "error: enemies/kind.json: projectileName: no pool \"Nowhere\" in the level pools "
         "(templates/level_pools.json)"},
        {"HeroShot",
         "error: templates/level_pools.json: pools[0]: the pool \"HeroShot\" that "
         "enemies/kind.json shoots from is no enemy shot: templates/HeroShot.json its shot is "
         "the hero's"},
        {"Pebble",
         "error: templates/level_pools.json: pools[1]: the pool \"Pebble\" that "
         "enemies/kind.json shoots from is no enemy shot: templates/Pebble.json its shot is not "
         "tagged \"projectile\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        const int faults = CheckShooterPool(SB_TEST_DIR "/fixtures/content/shooters",
                                            "enemies/kind.json", c.pool, lines);
        EXPECT_EQ(faults, *c.line ? 1 : 0) << c.pool << "\n" << Joined(lines);
        if (*c.line) {
            EXPECT_TRUE(AnyLineHas(lines, c.line)) << c.line << "\nnot in\n" << Joined(lines);
        }
    }
}

class ShooterFaultsTest : public ShooterArena {
protected:
    void SetUp() override {
        ShooterArena::SetUp();
        sb::Log::ResetOnce();
    }
    // Lets the shooter shoot at a hero in its sight for two attack cycles.
    void TwoVolleys(AI_range* archer) {
        archer->SetDetectRange(true);
        Seconds(0.7f + archer->data->attackInterval + 0.7f);
    }
};

TEST_F(ShooterFaultsTest, AShooterWithoutItsPoolSaysSoOnceAndFightsOnWithoutShooting) {
    Enemy e = Spawn("archer", 8.0f, -1.0f);
    AI_range* archer = BrainOf<AI_range>(e);
    EnemyData lost = *archer->data;
    lost.projectileName = "Nowhere";
    archer->data = &lost;
    e.body->data = &lost;
    Frames(1);
    const float full = Hero()->health;
    TwoVolleys(archer);
    EXPECT_EQ(sb::Log::Count("AI_range on Archer: no projectile pool \"Nowhere\" in this level, "
                             "it cannot shoot"),
              1);
    EXPECT_EQ(Played(DataManager::setting.clip_bow), 2) << "it drew its bow twice";
    EXPECT_EQ(archer->state, State::attack_range);
    EXPECT_EQ(Hero()->health, full);
    EXPECT_TRUE(Shots("Arrow").empty());
}

TEST_F(ShooterFaultsTest, AShooterWithoutAShotPointAndAShotWithoutItsPictureAreNamedWhereAuthored) {
    NewWorld();
    fixtures = std::make_unique<FixtureScenes>(*library, registry,
                                               std::vector<std::string>{"ShooterFaults"});
    world->SetContent(fixtures.get());
    EXPECT_FALSE(Load("ShooterFaults")) << "a scene with faults";
    const std::vector<std::string>& lines = fixtures->report.Lines();
    const char* expected[] = {
        "ShooterFaults.json: objects[8].components[3]: no shotPoint",
        "ShooterFaults.json: objects[9].components[0]: no sprite \"projectiles/nowhere\"",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(AnyLineHas(lines, line)) << line << "\nnot in\n" << Joined(lines);
    }

    // The rest of the scene runs, the blind archer with it.
    Frames(2);
    std::vector<AI_range*> archers = world->FindComponents<AI_range>();
    ASSERT_EQ(archers.size(), 1u);
    sb::Log::StartCapture();
    TwoVolleys(archers[0]);
    EXPECT_EQ(sb::Log::Count("AI_range on Blind Archer: no shot point, it cannot shoot"), 1);
    EXPECT_EQ(archers[0]->state, State::attack_range);
}

}  // namespace
