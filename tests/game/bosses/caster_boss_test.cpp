// The caster bosses: the cast that only death cuts short, the cooldown that no change of state
// resets, the shield that blocks both sides, and the ultimate objects of their spells.
#include "BossScene.h"
#include "app/AppComponents.h"
#include "game/bosses/AI_Boss2.h"
#include "game/bosses/AI_Boss5.h"
#include "game/bosses/UltimateAttack.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/EnemyData.h"
#include "platform/content/ContentValidation.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TextLines.h"

namespace {

using State = BrainBase::State;

// Runs real boss levels frame by frame and judges the casters by their state, their health, the
// log lines they write and the sounds they play. The fight tests start from Fighting, which loads
// the level, skips the dialogue and lets the battle begin. From there a test either waits for a
// cast with FramesTo or calls the boss's methods by hand, and Ultimates finds the objects that a
// cast has put into the world. The content test needs no scene and checks only what the validator
// writes.
class CasterBossTest : public BossScene {
protected:
    // The boss of the level, its battle started.
    template <class Brain>
    Brain* Fighting(const std::string& scene, const std::string& name) {
        Open(scene);
        SkipDialogue();
        // The battle starts 1.5 s after the dialogue, so the boss is handed over with about 0.1 s
        // of its fight already gone. Time checks in the tests must allow for that.
        Seconds(1.6f);
        Brain* boss = Boss<Brain>(name);
        // ASSERT macros can't be used in a function that returns a value, so these checks only
        // record a failure, and the next one tests the pointer before reading it.
        EXPECT_NE(boss, nullptr);
        EXPECT_TRUE(boss && boss->battleStarted);
        return boss;
    }
    // Frames until the log holds `count` lines `line`.
    int FramesTo(const char* line, int count) {
        int frames = 0;
        // The count covers the whole capture, not just new lines: asking for 2 after the first has
        // come waits for one more. The limit of 1200 frames ends the wait if the line never comes.
        while (sb::Log::Count(line) < count && frames < 1200) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    std::vector<UltimateAttack*> Ultimates() {
        return world->FindComponents<UltimateAttack>(false);
    }
};

TEST_F(CasterBossTest, OnlyDeathCutsACastShortAndTheCooldownRunsThroughEveryState) {
    AI_Boss2* boss = Fighting<AI_Boss2>("BOSS 2", "Boss_2");
    const float cooldown = boss->data->bossCastCooldown1;
    EXPECT_FALSE(boss->canCast);
    // Changes of state on the way do not touch the cooldown.
    for (State s : {State::returnToPatrol, State::patrol, State::follow}) {
        boss->SetState(s);
        // Exactly one running routine shows that the state change neither stopped the cooldown nor
        // started a second one beside it.
        EXPECT_EQ(boss->RunningRoutines("CastCooldownCor"), 1);
    }
    boss->SetDetectRange(true);
    EXPECT_EQ(boss->state, State::follow) << "cooling down: it chases, a cast owed";
    EXPECT_TRUE(boss->mustCast);
    // The cooldown began with the battle, 1.5 s in.
    const int firstCast = FramesTo("CAST", 1);
    // Fighting has used up 0.1 s of the cooldown: one of 5 s would leave 4.9 s to wait. No frames
    // run between there and this wait, so the setters above cost no time.
    EXPECT_NEAR(firstCast * kDt, cooldown - 0.1f, 0.05f) << "the cast starts as the cooldown ends";
    ASSERT_EQ(boss->state, State::cast);
    EXPECT_TRUE(boss->casting);
    EXPECT_EQ(sb::Log::Count("CAST"), 1);
    for (State s : {State::follow, State::attack, State::returnToPatrol, State::patrol}) {
        boss->SetState(s);
        EXPECT_EQ(boss->state, State::cast) << "refused during the cast";
    }
    // The call is refused as a change of state, but the hero is still remembered as a target.
    boss->SetAttackRange(Hero());
    EXPECT_EQ(boss->state, State::cast);
    EXPECT_TRUE(boss->playerToHit) << "kept for the cast's end";

    // The next cast comes a cooldown after this one began, though the hero stays in sight.
    EXPECT_NEAR(FramesTo("CAST", 2) * kDt, cooldown, 0.05f);

    // No frame runs after this call, so the checks below see its immediate effect.
    boss->SetState(State::death);
    EXPECT_EQ(boss->state, State::death) << "death cuts the cast short";
    EXPECT_FALSE(boss->enabled()) << "the second boss switches its brain off";
}

TEST_F(CasterBossTest, TheShieldBlocksBlowsFromBothSides) {
    AI_Boss2* boss = Fighting<AI_Boss2>("BOSS 2", "Boss_2");
    const float health = boss->health;
    const float x = boss->gameObject()->Position().x;
    boss->EnableShield();
    for (float heroX : {x - 1.5f, x + 1.5f}) {
        PlaceHero(heroX);
        // The hero faces the boss, or strikes its back.
        Hero()->gameObject()->SetLocalScale(
            {heroX < x ? 1.0f : -1.0f, Hero()->gameObject()->LocalScale().y});
        // Cleared for each side, so that the count below belongs to this one blow.
        world->audio().ClearPlayed();
        boss->GetDamage(10.0f, nullptr);
        EXPECT_FLOAT_EQ(boss->health, health) << heroX;
        int shields = 0;
        for (const auto& s : world->audio().Played()) {
            shields += s.clip == DataManager::setting.clip_shield ? 1 : 0;
        }
        EXPECT_EQ(shields, 1) << heroX;
    }
    // With the shield down the same blow takes off its full 10, which shows that the shield did
    // the blocking above.
    boss->DisableShield();
    boss->GetDamage(10.0f, nullptr);
    EXPECT_FLOAT_EQ(boss->health, health - 10.0f) << "only the tuning's blocks are left";
}

TEST_F(CasterBossTest, TheCastsUltimateWarnsThenHurtsAndIsGone) {
    AI_Boss2* boss = Fighting<AI_Boss2>("BOSS 2", "Boss_2");
    // Called directly, so the test doesn't have to wait for the cooldown and the cast animation.
    boss->CastUltimate();
    Frames(1);
    std::vector<UltimateAttack*> made = Ultimates();
    // This must be an ASSERT, because the next line indexes the vector.
    ASSERT_EQ(made.size(), 1u);
    UltimateAttack* axes = made[0];
    EXPECT_NEAR(axes->gameObject()->Position().x, boss->gameObject()->Position().x, 0.1f);
    EXPECT_FALSE(axes->Striking());
    EXPECT_FALSE(axes->hitZones[0].Get()->ActiveSelf()) << "harmless while it warns";
    // The hero stands where the whirl will be when it wakes.
    PlaceHero(axes->gameObject()->Position().x);
    const float before = Hero()->health;
    // Ends 0.1 s into the striking phase, with the hero already standing in it.
    Seconds(axes->warnTime + 0.1f);
    EXPECT_TRUE(axes->Striking());
    EXPECT_LT(Hero()->health, before);
    // The durations are read from the object before the frames run. The wait ends about 0.3 s
    // after the fade, and by then the object is gone, so axes must not be used afterwards.
    Seconds(axes->activeTime + axes->fadeTime + 0.2f);
    EXPECT_TRUE(Ultimates().empty());
}

TEST_F(CasterBossTest, TheFifthBossRaisesAFireOnEachSide) {
    AI_Boss5* boss = Fighting<AI_Boss5>("BOSS 5", "Boss_5");
    const sb::Vec2 at = boss->gameObject()->Position();
    boss->gameObject()->SetLocalScale(
        {1.0f, boss->gameObject()->LocalScale().y});  // whatever its facing
    boss->Cast();
    // Read in the same frame as the cast, before the boss can move away from the position saved in
    // at. The order counts: index 0 is the left fire and index 1 the right one, so a boss at x =
    // 20 gives 15.5 and 24.5.
    std::vector<UltimateAttack*> made = Ultimates();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(made[0]->gameObject()->Position().x, at.x - 4.5f, 1e-3f);
    EXPECT_NEAR(made[1]->gameObject()->Position().x, at.x + 4.5f, 1e-3f);
    EXPECT_NEAR(made[0]->gameObject()->Position().y, at.y - 2.47f, 1e-3f);
    EXPECT_EQ(sb::Log::Count("Cast"), 1);
}

TEST_F(CasterBossTest, AMissingUltimateTemplateIsSaidOnceAndTheFightGoesOn) {
    AI_Boss2* boss = Fighting<AI_Boss2>("BOSS 2", "Boss_2");
    boss->UltimateObj = "no_such_ultimate";
    boss->CastUltimate();
    boss->CastUltimate();
    // Two casts have failed by now, so a count of 1 shows that the second one kept quiet.
    EXPECT_EQ(sb::Log::Count("AI_Boss2 on Boss_2: no ultimate template \"no_such_ultimate\", "
                             "the cast makes nothing"),
              1);
    boss->FinishCast();
    Seconds(1.0f);
    EXPECT_NE(boss->state, State::death);
    EXPECT_TRUE(Ultimates().empty());
}

TEST(BossContent, AMissingUltimateMeteorOrCooldownIsNamedByFileAndPlace) {
    sb::ComponentRegistry registry;
    sb::RegisterAllComponents(registry);
    std::vector<std::string> lines;
    sb::ValidateContent(std::string(SB_TEST_DIR) + "/fixtures/content/bosses", registry, lines);
    // Only the presence of these lines is checked, so the validator may report more. The text
    // includes the file, the component's index counted from 0 and mostly the field, so a message
    // that loses its place fails here.
    for (const char* line :
         {"error: templates/caster_without_ultimate.json: components[1].UltimateObj: no template "
          "\"ultimate_lost\"",
          "error: templates/caster_without_ultimate.json: components[1]: data: the tuning record "
          "has no cast cooldown",
          "error: templates/final_boss_without_meteor.json: components[1].ultimate_meteor: no "
          "object with id \"meteor\""}) {
        EXPECT_TRUE(AnyLineHas(lines, line)) << line << "\nnot among\n" << Joined(lines);
    }
}

}  // namespace
