// The hero's health and status effects on the playground: refused and applied health changes,
// the potions and the frost zone, both deaths and the revives that follow.
#include "game/HeroScene.h"
#include "game/data/DataManager.h"
#include "game/world/CheckPoint.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class HeroHealthTest : public HeroScene {
protected:
    int HurtboxLayer() { return HeroObject().Child(PlayerController::kHurtboxChild)->Layer(); }
    int Layer(const char* name) { return world->physics().LayerIndex(name); }
    bool ShieldIconShown() { return Hud().shieldIcon->ActiveSelf(); }
    sb::GameObject* Find(const char* name) { return world->Find(name); }
};

// Each case starts from a hero at 50 of 100 health.
TEST_F(HeroHealthTest, HealthChangesThatAreRefusedOrApplied) {
    struct Case {
        const char* what;
        State state;
        bool shield;
        float delta;
        float after;
        const char* logLine;
    };
    const Case cases[] = {
        {"damage", State::idle, false, -10.0f, 40.0f, nullptr},
        {"heal, clamped to the maximum", State::idle, false, 80.0f, 100.0f, nullptr},
        {"damage during a blink", State::blink, false, -10.0f, 50.0f, "blink && damage || death"},
        {"heal during a blink", State::blink, false, 10.0f, 60.0f, nullptr},
        {"damage under a shield", State::idle, true, -10.0f, 50.0f, "shield && damage"},
        {"heal under a shield", State::idle, true, 10.0f, 60.0f, nullptr},
        {"heal after death", State::death, false, 10.0f, 50.0f, "blink && damage || death"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sb::Log::StartCapture();
        Hero().health = 50.0f;
        Hero().state = c.state;
        Hero().isShield = c.shield;
        Hero().ChangeHealth(c.delta);
        EXPECT_FLOAT_EQ(Hero().health, c.after);
        if (c.logLine) {
            EXPECT_EQ(sb::Log::Count(c.logLine), 1);
        }
        Hero().state = State::idle;
        Hero().isShield = false;
    }
}

TEST_F(HeroHealthTest, AZeroChangeOnALivingHeroBleedsAndRefreshesTheBar) {
    Hero().health = 50.0f;
    Hud().UpdateHealthBar(100.0f, 100.0f);
    sb::GameObject* pool = world->Find("Pool");
    ASSERT_NE(pool, nullptr);
    Hero().ChangeHealth(0.0f);
    EXPECT_NE(world->Find("BloodEffect"), nullptr) << "a blood effect is out of the pool";
    EXPECT_FLOAT_EQ(Hud().healthBar->fill, 0.5f);
}

// A hit reads at a glance: blood sprays from the body and the hero flushes red for a moment.
TEST_F(HeroHealthTest, AHitBleedsFromTheBodyAndFlashesTheHero) {
    const sb::Vec2 feet = HeroAt();
    Hero().ChangeHealth(-10.0f);
    sb::GameObject* blood = world->Find("BloodEffect");
    ASSERT_TRUE(blood && blood->ChildCount() > 0);
    const float height = blood->Child(0)->Position().y - feet.y;
    EXPECT_GT(height, 0.4f);
    EXPECT_LT(height, 1.3f) << "the spray starts inside the 1.6 m body, not above the head";
    const sb::Color untinted{1.0f, 1.0f, 1.0f, 1.0f};
    const auto* sprite = HeroObject().GetComponent<sb::SpriteRenderer>();
    EXPECT_NE(sprite->color, untinted);
    Seconds(0.3f);
    EXPECT_EQ(sprite->color, untinted);
}

TEST_F(HeroHealthTest, ALethalHitClampsToZeroAndTheLevelControllerTakesOver) {
    Controller().checkPoint[0]->EnableCheckpoint();
    sb::Log::StartCapture();
    Hero().ChangeHealth(-PlayerController::MaxHealth());  // exactly down to 0
    EXPECT_EQ(Hero().health, 0.0f);
    EXPECT_EQ(Hero().state, State::death);
    EXPECT_EQ(Controller().state, MainManager::State::lose);
    EXPECT_EQ(sb::Log::Count("SetLOSE"), 1);
    EXPECT_EQ(HurtboxLayer(), Layer("Ground"));
    EXPECT_EQ(Plays(DataManager::setting.clip_deathGG), 1);
    EXPECT_EQ(Hud().healthText->text, "0");
    // A second blow on the dead hero changes nothing.
    Hero().ChangeHealth(-10.0f);
    EXPECT_EQ(Hero().health, 0.0f);

    // One second of the controller's routine and three of the death: back at the checkpoint.
    Seconds(4.1f);
    EXPECT_EQ(sb::Log::Count("Revive"), 1);
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_EQ(HurtboxLayer(), Layer("Hurtbox"));
    EXPECT_EQ(Hero().health, PlayerController::MaxHealth());
    EXPECT_EQ(Hud().healthText->text, "100");
}

TEST_F(HeroHealthTest, AFallDeathKeepsTheStateAndTheHurtboxAndRevivesIntoIdle) {
    Controller().checkPoint[0]->EnableCheckpoint();
    PlaceHero({18.0f, 3.0f});
    Key("D", true);
    ASSERT_TRUE(FramesUntil([&] { return Controller().state == MainManager::State::lose; }, 200));
    Key("D", false);
    EXPECT_NE(Hero().state, State::death);
    EXPECT_EQ(HurtboxLayer(), Layer("Hurtbox"));
    EXPECT_EQ(Hero().runDirection, 0);
    ASSERT_TRUE(FramesUntil([&] { return Controller().state == MainManager::State::game; }, 150));
    EXPECT_EQ(Hero().state, State::idle);
}

// A fall cuts a blink short; the revived hero must not keep the blink's hold on its height.
TEST_F(HeroHealthTest, ARevivalAfterAFallDuringABlinkLetsTheHeroFallAndJump) {
    Controller().checkPoint[0]->EnableCheckpoint();
    TapKey("E");
    ASSERT_EQ(Hero().state, State::blink);
    Hero().FallDeath();
    EXPECT_FALSE(Hero().GetBody()->FreezeY());
    EXPECT_FALSE(Hero().PS_blinkGroud->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return Controller().state == MainManager::State::game; }, 150));
    TapKey("W");
    Frames(10);
    EXPECT_GT(HeroAt().y, 3.5f);
}

// The heal glow and the spikes act at once, then every interval, until the hero leaves.
TEST_F(HeroHealthTest, ZonesActAtOnceThenPeriodicallyUntilTheHeroLeaves) {
    struct Case {
        const char* what;
        float x;
        float start;
        float perTick;
        float interval;
    };
    for (const Case& c :
         {Case{"heal", 27.0f, 40.0f, 5.0f, 0.5f}, Case{"spikes", 31.0f, 100.0f, -20.0f, 0.8f}}) {
        SCOPED_TRACE(c.what);
        Hero().health = c.start;
        PlaceHero({c.x, 3.0f});
        Frames(2);
        EXPECT_FLOAT_EQ(Hero().health, c.start + c.perTick);
        Seconds(c.interval * 2.0f + 0.05f);
        EXPECT_FLOAT_EQ(Hero().health, c.start + 3.0f * c.perTick);
        PlaceHero({8.0f, 3.0f});
        const float left = Hero().health;
        Seconds(c.interval * 2.0f);
        EXPECT_FLOAT_EQ(Hero().health, left);
    }
}

// The shield potion: picked up and gone in one contact; then the spikes hurt nothing.
TEST_F(HeroHealthTest, TheShieldPotionRefusesTheSpikes) {
    sb::GameObject* potion = Find("PotionShield");
    ASSERT_NE(potion, nullptr);
    PlaceHero({60.0f, 3.0f});
    Key("D", true);
    ASSERT_TRUE(FramesUntil([&] { return Hero().isShield; }, 60));
    Key("D", false);
    EXPECT_FALSE(potion->ActiveSelf());
    EXPECT_TRUE(ShieldIconShown());
    EXPECT_TRUE(HeroObject().Child(PlayerController::kShieldChild)->ActiveSelf());
    EXPECT_EQ(Plays(DataManager::setting.clip_potion), 1);

    sb::Log::StartCapture();
    PlaceHero({31.0f, 3.0f});
    Frames(30);
    EXPECT_GE(sb::Log::Count("shield && damage"), 1);
    EXPECT_EQ(Hero().health, PlayerController::MaxHealth());
}

// The icon of a 3 s shield stays 0.6 s, then blinks three times (0.3 s off, 0.5 s on); under
// 2.4 s there is no steady part but the blinking still takes 2.4 s.
TEST_F(HeroHealthTest, AShieldIconIsSteadyThenBlinksForItsLast2point4Seconds) {
    struct Sample {
        float at;
        bool shown;
    };
    struct Case {
        float duration;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {3.0f,
         {{0.5f, true},
          {0.75f, false},
          {1.15f, true},
          {1.55f, false},
          {1.95f, true},
          {2.35f, false},
          {2.75f, true},
          {3.1f, false}}},
        {1.0f, {{0.1f, false}, {0.55f, true}, {2.3f, true}, {2.5f, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Hero().Shield(c.duration);
        float now = 0.0f;
        for (const Sample& s : c.samples) {
            Seconds(s.at - now);
            now = s.at;
            EXPECT_EQ(ShieldIconShown(), s.shown) << "at " << s.at;
        }
        EXPECT_FALSE(Hero().isShield);
    }
}

TEST_F(HeroHealthTest, FrostStopsTheHeroClosesTheControlsAndTurningThenLetsGo) {
    PlaceHero({56.5f, 3.0f});
    Key("D", true);
    ASSERT_TRUE(FramesUntil([&] { return Hero().isFrozen; }, 60));
    Key("D", false);
    Frames(2);
    EXPECT_EQ(Hero().state, State::frozen);
    EXPECT_FALSE(MainManager::isInput);
    EXPECT_EQ(Velocity().x, 0.0f);

    // The keys no longer reach the hero, and turning by hand does not mirror it.
    TapKey("A");
    TapKey("W");
    EXPECT_EQ(Hero().viewDirection, 1);
    EXPECT_EQ(Hero().state, State::frozen);
    Hero().RunLeft();
    EXPECT_EQ(Hero().viewDirection, -1);
    EXPECT_GT(HeroObject().LocalScale().x, 0.0f);
    Hero().StopRunLeft();

    Seconds(2.0f);
    EXPECT_FALSE(Hero().isFrozen);
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_TRUE(MainManager::isInput);
    Key("A", true);
    Frames(5);
    EXPECT_EQ(Hero().state, State::run);
    EXPECT_LT(Velocity().x, 0.0f);
}

TEST_F(HeroHealthTest, AHeroKilledWhileFrozenIsRevivedIntoIdleAndMoves) {
    Controller().checkPoint[0]->EnableCheckpoint();
    Hero().Frozen(10.0f);
    Frames(2);
    ASSERT_EQ(Hero().state, State::frozen);
    Hero().ChangeHealth(-1000.0f);
    EXPECT_EQ(Hero().state, State::death);
    ASSERT_TRUE(FramesUntil([&] { return Controller().state == MainManager::State::game; }, 300));
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_FALSE(Hero().isFrozen);
    Key("D", true);
    Frames(5);
    EXPECT_EQ(Hero().state, State::run);
}

// A push moves the hero whatever it presses; a second push runs alongside.
TEST_F(HeroHealthTest, AKnockbackOverridesTheRunForItsDuration) {
    Key("D", true);
    Frames(3);
    Hero().GetPunch(6.0f, 0.3f, -1.0f);
    Frames(5);
    EXPECT_TRUE(Hero().isPunching);
    EXPECT_FLOAT_EQ(Velocity().x, -6.0f);
    Seconds(0.4f);
    EXPECT_FALSE(Hero().isPunching);
    EXPECT_GT(Velocity().x, 0.0f);
    // Refused while dead.
    Hero().state = State::death;
    Hero().GetPunch(6.0f, 0.3f, -1.0f);
    EXPECT_FALSE(Hero().isPunching);
}

}  // namespace
