// The enemy health bar: shown for a while after each hit, or for the whole fight on a boss with
// its number and a trailing bar.
#include "game/enemies/CharacterEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ArenaTest.h"

namespace {

// Builds a bare owner with a CharacterEffect and hand-wired bar parts, so the bar runs without a
// brain, a body or an arena enemy. The tests feed it health through ShowHealthBar, let time pass,
// and read back the fill, the text and whether the bar's root is active. The isBoss flag, set
// before the owner wakes, decides which of the two behaviours a test sees.
class HealthBarTest : public ArenaTest {
protected:
    // A bar of its own, as an enemy or a boss carries one.
    CharacterEffect* Bar(bool boss) {
        sb::GameObject* owner = world->CreateObject(boss ? "Boss" : "Enemy");
        sb::GameObject* root = world->CreateObject("Bar", owner);
        sb::GameObject* fill = world->CreateObject("Fill", root);
        sb::GameObject* trail = world->CreateObject("Trail", root);
        sb::GameObject* number = world->CreateObject("Number", root);
        auto* bar = owner->AddComponent<CharacterEffect>();
        bar->healthBarObj = root;
        bar->healthBar = fill->AddComponent<sb::Image>();
        bar->healthBarAnim = trail->AddComponent<sb::Image>();
        bar->healthText = number->AddComponent<sb::Text>();
        bar->isBoss = boss;
        // Hidden before waking, so a bar that is visible after the first frame was shown by the
        // component itself.
        root->SetActive(false);
        world->Wake(owner);
        Frames(1);
        return bar;
    }
};

TEST_F(HealthBarTest, AnEnemysBarStaysTwoSecondsAfterTheLastHit) {
    CharacterEffect* bar = Bar(false);
    EXPECT_FALSE(bar->healthBarObj->ActiveSelf());
    bar->ShowHealthBar(30.0f, 40.0f);
    EXPECT_TRUE(bar->healthBarObj->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->healthBar->fill, 0.75f);
    Seconds(1.5f);
    bar->ShowHealthBar(20.0f, 40.0f);
    // The second hit at 1.5 s restarts the two seconds, moving the end from 2.0 to 3.5: still
    // shown at 3.4, gone at 3.55.
    Seconds(1.9f);  // 3.4
    EXPECT_TRUE(bar->healthBarObj->ActiveSelf());
    Seconds(0.15f);  // 3.55
    EXPECT_FALSE(bar->healthBarObj->ActiveSelf());

    bar->ShowHealthBar(10.0f, 40.0f);
    bar->HideHealthBar();
    EXPECT_FALSE(bar->healthBarObj->ActiveSelf()) << "hidden at once at death";
}

TEST_F(HealthBarTest, ABossShowsItsHealthRoundedHalvesToEven) {
    CharacterEffect* bar = Bar(true);
    EXPECT_TRUE(bar->healthBarObj->ActiveSelf()) << "from the first frame";
    struct Case {
        float health;
        const char* shown;
    };
    // 44.5 tells this rounding from halves going up, which would give 45; 45.5 tells it from
    // cutting off the fraction.
    for (const Case& c : {Case{45.5f, "46"}, Case{44.5f, "44"}, Case{12.2f, "12"}}) {
        bar->ShowHealthBar(c.health, 100.0f);
        EXPECT_EQ(bar->healthText->text, c.shown);
    }
    Seconds(3.0f);
    EXPECT_TRUE(bar->healthBarObj->ActiveSelf()) << "a boss bar never times out";
    // The ordinary hide has no effect on a boss; its bar goes only through BossHideHealthBar.
    bar->HideHealthBar();
    EXPECT_TRUE(bar->healthBarObj->ActiveSelf());
    bar->BossHideHealthBar();
    EXPECT_FALSE(bar->healthBarObj->ActiveSelf());
}

TEST_F(HealthBarTest, TheTrailingBarSlidesAtItsOwnPaceTowardsTheLatestValue) {
    CharacterEffect* bar = Bar(true);
    bar->healthBarAnim->fill = 1.0f;
    bar->ShowHealthBar(80.0f, 100.0f);
    bar->ShowHealthBar(50.0f, 100.0f);
    EXPECT_FLOAT_EQ(bar->healthBar->fill, 0.5f);
    Seconds(0.5f);  // 0.4 of the bar per second
    // Each restart moves it one step at once.
    EXPECT_NEAR(bar->healthBarAnim->fill, 0.8f, 2 * 0.4f * kDt + 1e-4f);
    // 1.5 s in all would cover 0.6 at this pace, more than the 0.5 to go, so the exact match shows
    // that the trail stops at its target.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->healthBarAnim->fill, 0.5f);
}

}  // namespace
