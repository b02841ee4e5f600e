// The hero's state machine: the admission rule, and the authored animation machine that follows
// the states and calls the hero back (landing, run, the ends of hits, blink and throw).
#include "game/HeroScene.h"
#include "platform/render/Animator.h"

namespace {

class HeroStateTest : public HeroScene {
protected:
    sb::Animator& Anim() { return *Hero().GetAnimator(); }
};

TEST_F(HeroStateTest, AdmissionRule) {
    struct Case {
        const char* what;
        State from;
        State to;
        bool grounded;
        bool attacking;
        int jumpCount;
        bool admitted;
    };
    const Case cases[] = {
        {"idle while attacking on the ground", State::attack1, State::idle, true, true, 0, true},
        {"idle in the air", State::fly, State::idle, false, false, 0, false},
        {"run while attacking", State::attack1, State::run, true, true, 0, false},
        {"jump while attacking", State::attack1, State::jump, true, true, 0, false},
        {"second jump", State::jump, State::jump, false, false, 1, true},
        {"third jump", State::jump, State::jump, false, false, 2, false},
        {"jump off the ground whatever the count", State::run, State::jump, true, false, 2, true},
        {"fly from a jump", State::jump, State::fly, false, false, 1, false},
        {"fly from a run", State::run, State::fly, false, false, 0, true},
        {"same state", State::run, State::run, true, false, 0, false},
        {"slip from a run", State::run, State::slip, false, false, 0, false},
        {"slip from a jump", State::jump, State::slip, false, false, 1, true},
        {"slip on the ground", State::fly, State::slip, true, false, 0, false},
        {"blink from a slip", State::slip, State::blink, false, false, 0, false},
        {"attack from anything", State::slip, State::attack3, false, false, 0, true},
        {"anything from death", State::death, State::idle, true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero().state = c.from;
        Hero().grounded = c.grounded;
        Hero().attacking = c.attacking;
        Hero().jumpCount = c.jumpCount;
        EXPECT_EQ(Hero().CanSwitchState(c.to), c.admitted);
    }
}

TEST_F(HeroStateTest, FrostAndTheUltimateRefuseEverythingButDeath) {
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "throwing");
        Hero().state = State::idle;
        Hero().grounded = true;
        Hero().isFrozen = frozen;
        Hero().superAttacking = !frozen;
        EXPECT_FALSE(Hero().CanSwitchState(State::run));
        EXPECT_FALSE(Hero().CanSwitchState(State::attack1));
        EXPECT_EQ(Hero().CanSwitchState(State::death), frozen);
        Hero().isFrozen = false;
        Hero().superAttacking = false;
    }
    // Only a revive leads out of death.
    Hero().state = State::death;
    Hero().isRevive = true;
    EXPECT_TRUE(Hero().CanSwitchState(State::idle));
}

// The jump clip hands over to the fall; landing crouches, calls FinishJump and stands.
TEST_F(HeroStateTest, TheAnimationFollowsAJumpAndALanding) {
    TapKey("W");
    EXPECT_TRUE(Anim().IsInState("Jump"));
    ASSERT_TRUE(FramesUntil([&] { return Anim().IsInState("Fall"); }, 60));
    EXPECT_EQ(Hero().state, State::jump);
    ASSERT_TRUE(FramesUntil([&] { return Hero().grounded; }, 120));
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_TRUE(Anim().IsInState("Land"));
    ASSERT_TRUE(FramesUntil([&] { return Anim().IsInState("Idle"); }, 30));
}

// The run starts with a short clip whose end sets "run" again through SetRun.
TEST_F(HeroStateTest, TheRunClipStartsShortThenLoops) {
    Key("D", true);
    Frames(2);
    EXPECT_TRUE(Anim().IsInState("RunStart"));
    ASSERT_TRUE(FramesUntil([&] { return Anim().IsInState("Run"); }, 30));
    Frames(60);
    EXPECT_TRUE(Anim().IsInState("Run"));
}

// Four quick presses: the opening hit, the second, the third, then the first again; the combo
// ends by itself when the presses stop.
TEST_F(HeroStateTest, FourAttackPressesOnTheGroundRunTheComboAndItEnds) {
    std::vector<State> states;
    for (int press = 0; press < 4; ++press) {
        TapKey("Space");
        states.push_back(Hero().state);
        EXPECT_LE(Hero().attackCount, 3);
    }
    EXPECT_EQ(states, (std::vector<State>{State::startAttack, State::attack2, State::attack3,
                                          State::attack1}));
    EXPECT_TRUE(Hero().attacking);
    ASSERT_TRUE(FramesUntil([&] { return !Hero().attacking; }, 240));
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_EQ(Hero().attackCount, 0);
    EXPECT_EQ(Anim().speed, 1.0f);
    Frames(2);
    EXPECT_TRUE(Anim().IsInState("Idle"));
}

// A stop asked for while standing leaves its trigger unused; an action started after it must
// still play to its end and hand the controls back.
TEST_F(HeroStateTest, AStopAndAnActionInOneFrameNeverLockTheHero) {
    struct Case {
        const char* what;
        void (PlayerController::*action)();
    };
    for (const Case& c :
         {Case{"attack", &PlayerController::Attack}, Case{"blink", &PlayerController::Blink},
          Case{"ultimate", &PlayerController::SuperAttack}}) {
        SCOPED_TRACE(c.what);
        Hero().ResetPlayer();
        Frames(30);
        ASSERT_EQ(Hero().state, State::idle);
        Hero().StopRunRight();
        (Hero().*c.action)();
        ASSERT_TRUE(FramesUntil(
            [&] {
                return Hero().state == State::idle && MainManager::isInput && !Hero().attacking &&
                       !Hero().superAttacking;
            },
            120));
        TapKey("W");
        EXPECT_EQ(Hero().state, State::jump) << "the controls answer again";
        Frames(90);
    }
}

TEST_F(HeroStateTest, ABlinkDashesForwardClosesTheGateAndEnds) {
    const float startX = HeroAt().x;
    TapKey("E");
    EXPECT_EQ(Hero().state, State::blink);
    EXPECT_FALSE(MainManager::isInput);
    EXPECT_FALSE(Hero().canBlink);
    ASSERT_TRUE(FramesUntil([&] { return Hero().state != State::blink; }, 60));
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_TRUE(MainManager::isInput);
    const float expected = Hero().data.blinkSpeed * Hero().data.blinkDuration;
    EXPECT_NEAR(HeroAt().x - startX, expected, 0.6f);
    // A second press during the cooldown does nothing.
    TapKey("E");
    EXPECT_EQ(Hero().state, State::idle);
}

// The playground's last step rises from x = 66: a blink at it stops at its face, where the hero
// can still jump, instead of carrying the hero into the ground.
TEST_F(HeroStateTest, ABlinkAtAWallStopsAtItsFace) {
    PlaceHero({63.5f, 3.0f});
    ASSERT_TRUE(FramesUntil([&] { return Hero().grounded; }, 30));
    TapKey("E");
    ASSERT_TRUE(FramesUntil([&] { return Hero().state != State::blink; }, 60));
    EXPECT_LE(HeroAt().x, 66.0f - 0.3f);
    EXPECT_GT(HeroAt().x, 65.0f);
    TapKey("W");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > 4.0f; }, 30)) << "free to jump";
}

// In "LVL 2-3" a hillside rises from the ground (y = 8) at x = 81 to a mound top at x = 85: a
// blink holds its height, so without a stop there it would end inside the mound, where the
// ground has no inside to stand on, and the hero would fall out of the level.
class HeroInLevel : public SceneTest {};

TEST_F(HeroInLevel, ABlinkAtAHillsideStopsAtItsFoot) {
    ASSERT_TRUE(Load("LVL 2-3"));
    Seconds(1.5f);
    ASSERT_TRUE(MainManager::isInput);
    PlayerController& hero = *PlayerController::instance;
    hero.gameObject()->SetPosition({78.0f, 8.1f});
    Frames(20);
    ASSERT_TRUE(hero.grounded);
    TapKey("E");
    ASSERT_TRUE(FramesUntil([&] { return hero.state != PlayerController::State::blink; }, 60));
    EXPECT_LT(hero.gameObject()->Position().x, 82.0f);
    Seconds(1.0f);
    EXPECT_GT(hero.gameObject()->Position().y, 7.5f) << "the hero sank into the mound";
}

TEST_F(HeroStateTest, TheUltimateThrowHoldsEveryStateUntilItsClipEnds) {
    TapKey("Q");
    EXPECT_EQ(Hero().state, State::shuriken);
    EXPECT_TRUE(Hero().superAttacking);
    EXPECT_FALSE(MainManager::isInput);
    Hero().Jump();
    Hero().Attack();
    EXPECT_EQ(Hero().state, State::shuriken);
    EXPECT_EQ(Hero().attackCount, 0);
    ASSERT_TRUE(FramesUntil([&] { return !Hero().superAttacking; }, 60));
    EXPECT_EQ(Hero().state, State::idle);
    EXPECT_TRUE(MainManager::isInput);
    EXPECT_FALSE(Hero().canUltimate);
}

// The shuriken thrown at once after a move (in one frame with a blink or a jump, as two thumbs
// may, or the moment a blink in the air ends): the throw plays to its end and gives the
// controls back.
TEST_F(HeroStateTest, AThrowRightAfterAMoveGivesTheControlsBack) {
    enum class Before { blinkSameFrame, jumpSameFrame, airBlink };
    struct Case {
        const char* what;
        Before before;
    };
    for (const Case& c : {Case{"blink and throw in one frame", Before::blinkSameFrame},
                          Case{"jump and throw in one frame", Before::jumpSameFrame},
                          Case{"a throw as an air blink ends", Before::airBlink}}) {
        SCOPED_TRACE(c.what);
        Load("Test");
        Seconds(1.0f);
        if (c.before != Before::airBlink) {
            Key(c.before == Before::blinkSameFrame ? "E" : "W", true);
            Key("Q", true);
            Frames(1);
            Key("W", false);
        } else {
            TapKey("W");
            TapKey("E");
            ASSERT_EQ(Hero().state, State::blink);
            ASSERT_TRUE(FramesUntil([&] { return MainManager::isInput; }, 60));
            Key("Q", true);
            Frames(1);
            ASSERT_EQ(Hero().state, State::shuriken);
        }
        Key("E", false);
        Key("Q", false);
        ASSERT_TRUE(
            FramesUntil([&] { return MainManager::isInput && !Hero().superAttacking; }, 120))
            << "state " << static_cast<int>(Hero().state) << ", clip " << Anim().CurrentState();
    }
}

// The death entry ends any animation first, which in a hit turns the hero to idle within the
// same frame; the picture must still die and stay dead.
TEST_F(HeroStateTest, TheDeathAnimationStaysUntilTheRevive) {
    TapKey("Space");
    ASSERT_EQ(Hero().state, State::startAttack);
    Hero().Death();
    EXPECT_TRUE(Anim().IsTriggerSet("idle")) << "the death entry went through idle";
    Frames(30);
    EXPECT_TRUE(Anim().IsInState("Death"));
    EXPECT_EQ(Hero().state, State::death);
}

}  // namespace
