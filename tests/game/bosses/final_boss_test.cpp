// The final boss: its spells that arm each other, its combos of different blows, and the win
// that leads to the closing story.
#include <set>

#include "BossScene.h"
#include "game/bosses/AI_mainBoss.h"
#include "game/data/AudioManager.h"
#include "game/enemies/EnemyData.h"
#include "platform/audio/Audio.h"

namespace {

// Plays the last boss level and reads the boss's decisions from the log. Fighting returns the boss
// before its battle starts, so a test can still set its flags or call its methods first. Actions
// then picks the spells and combos out of the captured lines, and the tests compare their order or
// their timing with the boss's own cooldowns.
class FinalBossTest : public BossScene {
protected:
    AI_mainBoss* Fighting() {
        Open("BOSS 6");
        SkipDialogue(true);
        AI_mainBoss* boss = Boss<AI_mainBoss>("Boss_6");
        EXPECT_NE(boss, nullptr);
        return boss;
    }
    // The actions the boss has taken so far, in order: "FIRE", "METEOR" or "ATTACK".
    std::vector<std::string> Actions() {
        std::vector<std::string> out;
        for (const std::string& line : sb::Log::Captured()) {
            if (line == "FIRE" || line == "METEOR" || line == "ATTACK") {
                out.push_back(line);
            }
        }
        return out;
    }
};

TEST_F(FinalBossTest, CombosAreTwoToFourDifferentBlowsInRandomOrder) {
    AI_mainBoss* boss = Fighting();
    // Vectors compare by order as well as content, so the same blows in another order count as a
    // new combo. Two to four different blows out of four allow 12 + 24 + 24 = 60 combos, and the
    // 200 draws must find more than 20 of them.
    std::set<std::vector<std::string>> seen;
    for (int i = 0; i < 200; ++i) {
        boss->SetAttackCombo();
        const std::vector<std::string>& combo = boss->attackList;
        ASSERT_GE(combo.size(), 2u);
        ASSERT_LE(combo.size(), 4u);
        // The set drops repeats: attack_1, attack_2, attack_1 would leave 2 entries against a
        // combo of 3.
        const std::set<std::string> different(combo.begin(), combo.end());
        EXPECT_EQ(different.size(), combo.size()) << "no blow twice";
        for (const std::string& blow : combo) {
            EXPECT_TRUE(blow == "attack_1" || blow == "attack_2" || blow == "attack_3" ||
                        blow == "attack_4")
                << blow;
        }
        seen.insert(combo);
    }
    EXPECT_GT(seen.size(), 20u) << "lengths and orders vary";
}

TEST_F(FinalBossTest, TheFireComesFirstThenTheSpellsAlternateWithCombosBetween) {
    AI_mainBoss* boss = Fighting();
    const float fire = boss->data->bossCastCooldown1;
    const float meteor = boss->data->bossCastCooldown2;
    // The checks at 0.45 s and 0.55 s enclose the start of the battle at about 0.5 s.
    Seconds(0.45f);
    EXPECT_EQ(sb::Log::Count("StartBattle"), 0);
    Seconds(0.1f);
    EXPECT_EQ(sb::Log::Count("StartBattle"), 1);
    // Stops about 0.15 s before the fire cooldown would end, counted from the start of the battle.
    Seconds(fire - 0.2f);
    std::vector<std::string> early = Actions();
    ASSERT_FALSE(early.empty());
    for (const std::string& a : early) {
        EXPECT_EQ(a, "ATTACK") << "combos until the fire is ready";
    }
    // Time for two rounds of both cooldowns, with 6 s to spare for the combos that delay a spell.
    Seconds(2.0f * (fire + meteor) + 6.0f);
    std::vector<std::string> actions = Actions();
    std::vector<std::string> spells;
    for (const std::string& a : actions) {
        if (a != "ATTACK") {
            spells.push_back(a);
        }
    }
    ASSERT_GE(spells.size(), 3u) << "the loop goes on";
    EXPECT_EQ(spells[0], "FIRE");
    for (size_t i = 1; i < spells.size(); ++i) {
        EXPECT_NE(spells[i], spells[i - 1]) << "each spell arms the other";
    }
    EXPECT_GT(actions.size(), spells.size()) << "combos between the spells";
    EXPECT_GE(sb::Log::Count("Cast"), 1) << "the meteor animation casts it";
}

TEST_F(FinalBossTest, WhenBothSpellsAreReadyTheMeteorWins) {
    AI_mainBoss* boss = Fighting();
    // Both flags are set before the battle starts, so the boss's first choice already finds both
    // spells ready.
    boss->canFire = true;
    boss->canMeteor = true;
    // The 0.5 s before the battle, then 2.1 s for the first action to reach the log.
    Seconds(0.5f + 2.1f);
    const std::vector<std::string> actions = Actions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions[0], "METEOR");
}

TEST_F(FinalBossTest, ItsDeathFadesTheMusicAndTheClosingStoryFollowsFiveSecondsLater) {
    AI_mainBoss* boss = Fighting();
    Seconds(1.0f);
    ASSERT_TRUE(world->audio().IsPlaying(sb::Audio::Source::Music));
    const float volume = world->audio().Volume(sb::Audio::Source::Music);
    boss->GetDamage(boss->health + 5.0f, nullptr);
    // Running counts can't be negative, so a sum of 0 means that none of the three is left to act
    // after death.
    EXPECT_EQ(boss->RunningRoutines("NextAction") + boss->RunningRoutines("FireCooldown") +
                  boss->RunningRoutines("MeteorCooldown"),
              0);
    // 4.9 s is just short of the change of scene, and the further 0.2 s below passes it.
    Seconds(4.9f);
    EXPECT_EQ(world->SceneName(), "BOSS 6");
    // From a volume of 1.0 the music must have fallen below 0.6 by now.
    EXPECT_LT(world->audio().Volume(sb::Audio::Source::Music), volume - 0.4f)
        << "the music fades out from the lethal hit on";
    Seconds(0.2f);
    ASSERT_EQ(world->SceneName(), "LastStory");
    Frames(2);
    StoryManager::instance->Skip();
    Frames(2);
    EXPECT_EQ(world->SceneName(), "Menu") << "the closing story leads back to the menu";
}

}  // namespace
