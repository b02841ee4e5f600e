// The first and third bosses: the battle that waits for the dialogue, and the third boss's
// split into two copies that must both die before the exit opens.
#include "BossScene.h"
#include "game/bosses/AI_Boss1.h"
#include "game/bosses/AI_Boss3.h"
#include "game/enemies/EnemyData.h"

namespace {

using State = BrainBase::State;

// Plays the first and third boss levels in simulated time and checks them just before and just
// after each moment that matters: the start of the battle, the split and the opening of the exit.
// The bosses are found by object name, which changes with each split, so the name tells a parent
// from its copies. Damage and detection are set off by direct calls, so the tests don't depend on
// the hero's fighting.
class MeleeBossTest : public BossScene {};

TEST_F(MeleeBossTest, TheBossStandsThroughItsDialogueAndFightsOneAndAHalfSecondsAfterIt) {
    Open("BOSS 1");
    AI_Boss1* boss = Boss<AI_Boss1>("Boss_1");
    ASSERT_NE(boss, nullptr);
    const float home = boss->gameObject()->Position().x;
    Seconds(3.0f);  // the dialogue holds game time
    EXPECT_FALSE(boss->battleStarted);
    EXPECT_EQ(boss->state, State::patrol);
    // Neither routine may run yet, since either could move the boss off its place.
    EXPECT_EQ(boss->RunningRoutines("Patrol") + boss->RunningRoutines("FollowPlayer"), 0);
    EXPECT_FLOAT_EQ(boss->gameObject()->Position().x, home);

    SkipDialogue();
    // 1.4 s is short of the delay, and the 0.2 s that follows takes it to 1.6 s, past the 1.5 s
    // mark.
    Seconds(1.4f);
    EXPECT_FALSE(boss->battleStarted);
    Seconds(0.2f);
    EXPECT_TRUE(boss->battleStarted);
    EXPECT_EQ(boss->state, State::follow);
    EXPECT_EQ(sb::Log::Count("StartBattle"), 1);
    EXPECT_GE(sb::Log::Count("START_FOLLOW"), 1);
    Seconds(1.0f);
    // The hero stands to the left, so an approach lowers x.
    EXPECT_LT(boss->gameObject()->Position().x, home - 0.5f) << "it walks at the hero";
}

TEST_F(MeleeBossTest, NoticingTheHeroBeforeTheBattleOnlySendsTheBossLookingAbout) {
    Open("BOSS 1");
    SkipDialogue();
    AI_Boss1* boss = Boss<AI_Boss1>("Boss_1");
    // Called by hand one frame after the dialogue, long before the battle is due.
    boss->SetDetectRange(true);
    EXPECT_EQ(boss->state, State::patrol) << "no chase before the battle";
    EXPECT_EQ(boss->RunningRoutines("TryFindPlayer"), 1);
    Seconds(1.6f);
    EXPECT_EQ(boss->state, State::follow) << "the battle starts wherever it is";
}

TEST_F(MeleeBossTest, TheThirdBossSplitsIntoTwoFightingCopiesAndTheExitWaitsForBoth) {
    Open("BOSS 3");
    SkipDialogue();
    Seconds(1.6f);
    AI_Boss3* boss = Boss<AI_Boss3>("Boss_3");
    ASSERT_NE(boss, nullptr);
    // Taken before the lethal hit, because the split changes the count in both directions.
    const float exitBefore = ExitCount();
    const sb::Vec2 at = boss->gameObject()->Position();
    PlaceHero(at.x);  // one copy lands on each side of the hero
    world->audio().ClearPlayed();

    boss->GetDamage(boss->health + 1.0f, nullptr);
    EXPECT_EQ(boss->state, State::death);
    EXPECT_FALSE(boss->effect->healthBarObj->ActiveSelf()) << "its bar is hidden at once";
    // The copies appear between 1.05 s and 1.15 s after the hit, so this check finds none and the
    // next finds both.
    Seconds(1.05f);
    EXPECT_TRUE(Bosses<AI_Boss3>("Boss_3_1").empty());
    Seconds(0.1f);
    std::vector<AI_Boss3*> halves = Bosses<AI_Boss3>("Boss_3_1");
    // The loop below indexes two entries, so any other number must end the test here.
    ASSERT_EQ(halves.size(), 2u);
    int spawnSounds = 0;
    for (const auto& s : world->audio().Played()) {
        spawnSounds += s.clip == DataManager::setting.clip_spawn ? 1 : 0;
    }
    EXPECT_EQ(spawnSounds, 1) << "one spawn sound for both";
    for (size_t i = 0; i < 2; ++i) {
        AI_Boss3* half = halves[i];
        const sb::GameObject* o = half->gameObject();
        EXPECT_NEAR(o->Position().x, at.x + boss->X_spawnOffset[i], 0.3f);
        EXPECT_FLOAT_EQ(half->health, half->data->health) << "a whole boss of its own";
        // The template faces left; a copy left of the hero is turned towards it.
        EXPECT_EQ(o->Facing(), o->Position().x < Hero()->gameObject()->Position().x ? 1 : -1) << i;
    }
    Seconds(1.0f);  // the parent counts for the exit 2 s after its lethal hit
    // The parent takes 1 off and its copies add 2: a count of 1 before the hit is 2 now.
    EXPECT_FLOAT_EQ(ExitCount(), exitBefore - 1.0f + 2.0f);
    // The copies have now stood for over 1.6 s, longer than the 1.5 s a boss waits before its
    // battle.
    Seconds(0.6f);
    EXPECT_TRUE(halves[0]->battleStarted && halves[1]->battleStarted);

    halves[0]->GetDamage(1000.0f, nullptr);
    // Longer than the 2 s a death takes to count, so the exit is shut because of the other copy
    // and not because of the delay.
    Seconds(2.5f);
    EXPECT_FALSE(FinishLevelZone::instance->canExit) << "one copy still stands";
    halves[1]->GetDamage(1000.0f, nullptr);
    Seconds(4.0f);  // its count 2 s later, then the door's opening
    EXPECT_TRUE(FinishLevelZone::instance->canExit);
    EXPECT_TRUE(Bosses<AI_Boss3>("Boss_3_2").empty()) << "the copies do not split again";
}

TEST_F(MeleeBossTest, TheThirdBossesBlowsAreQuieterTheSmallerTheCopy) {
    Open("BOSS 3");
    AI_Boss3* boss = Boss<AI_Boss3>("Boss_3");
    struct Case {
        const char* name;
        float volume;
    };
    // The volume goes with the exact name: the last case has a trailing space, matches none of the
    // three and plays at the full 1.0.
    for (const Case& c : {Case{"Boss_3", 0.7f}, Case{"Boss_3_1", 0.5f}, Case{"Boss_3_2", 0.2f},
                          Case{"Boss_3 ", 1.0f}}) {
        boss->gameObject()->name = c.name;
        // Clears the blow of the case before, so that index 0 is this one.
        world->audio().ClearPlayed();
        boss->SoundHit();
        ASSERT_EQ(world->audio().Played().size(), 1u);
        EXPECT_FLOAT_EQ(world->audio().Played()[0].volume, c.volume) << c.name;
    }
}

}  // namespace
