// The shared brain's knobs, as the brains of other kinds set them: how routines are stopped,
// which border test runs, and what happens to a boss bar at death.
#include "game/enemies/BrainBase.h"
#include "game/enemies/CharacterEffect.h"
#include "game/enemies/EnemyDataLibrary.h"
#include "support/ArenaTest.h"

namespace {

// Runs the shared brain with one knob changed at a time, through a minimal brain that adds only a
// type and a start in patrol. The fixture builds a boss-like enemy around it, and each test then
// forces a state change, a step over the border or a lethal hit and looks at the routines, the
// state or the boss bar. Knobs go in through the constructor, so they are set before the enemy
// wakes.
class KnobBrain : public BrainBase {
public:
    explicit KnobBrain(const Knobs& k) {
        knobs = k;
        // This is the library's shared record: the brain points to it and does not own it.
        data = EnemyDataLibrary::Find("enemies/skeleton.json");
    }
    const char* TypeName() const override { return "KnobBrain"; }
    Detector::Type BrainType() const override { return Detector::Type::boss1; }
    void Start() override { SetState(State::patrol); }
};

class BrainBaseTest : public ArenaTest {
protected:
    // A boss-like enemy at x 20 with borders 2 m to each side and a boss bar on the screen
    // (not a child: the body's death hides every child).
    KnobBrain* Make(const BrainBase::Knobs& knobs) {
        sb::GameObject* o = world->CreateObject("Knobbed");
        o->SetPosition({20.0f, 0.0f});
        o->AddComponent<EnemyController>();
        auto* bar = o->AddComponent<CharacterEffect>();
        bar->healthBarObj = world->CreateObject("Bar");
        bar->isBoss = true;
        auto* brain = o->AddComponent<KnobBrain>(knobs);
        // The borders are offsets from where the enemy stands, so at x 20 they lie at 18 and 22.
        brain->stopPointRight = 2.0f;
        brain->stopPointLeft = -2.0f;
        // Borders and bar are set before waking, so the first frame already runs with them.
        world->Wake(o);
        Frames(1);
        return brain;
    }
};

TEST_F(BrainBaseTest, RoutinesStopAllOrByNameAndSayStopAllWhenAsked) {
    struct Case {
        std::vector<std::string> byName;
        bool log;
        int tryFindLeft;
    };
    // An empty name list stops every routine, so TryFindPlayer falls to 0. The second list names
    // only Patrol and FollowPlayer, so TryFindPlayer survives the change of state.
    for (const Case& c : {Case{{}, false, 0}, Case{{"Patrol", "FollowPlayer"}, true, 1}}) {
        BrainBase::Knobs knobs;
        knobs.stopByName = c.byName;
        knobs.logs.stops = c.log;
        KnobBrain* brain = Make(knobs);
        // Capture begins after Make because waking the brain already sets a state; the expected
        // count is for the switch to follow alone.
        sb::Log::StartCapture();
        brain->StartRoutine("TryFindPlayer");
        brain->SetState(BrainBase::State::follow);
        EXPECT_EQ(brain->RunningRoutines("TryFindPlayer"), c.tryFindLeft) << c.byName.size();
        // FollowPlayer is on the second case's stop list and must still run once, which holds only
        // if the old routines are stopped before the new state starts its own.
        EXPECT_EQ(brain->RunningRoutines("FollowPlayer"), 1);
        EXPECT_EQ(sb::Log::Count("STOP_ALL"), c.log ? 1 : 0);
    }
}

TEST_F(BrainBaseTest, TheBorderTestRunsAsTheKnobSays) {
    using Test = BrainBase::BorderTest;
    struct Case {
        Test test;
        bool attacking;
        bool goesHome;
    };
    // Attacking matters only to unlessAttacking, hence its two rows; always sends the enemy home
    // even in the middle of an attack.
    for (const Case& c :
         {Case{Test::unlessAttacking, false, true}, Case{Test::unlessAttacking, true, false},
          Case{Test::always, true, true}, Case{Test::none, false, false}}) {
        BrainBase::Knobs knobs;
        knobs.borders = c.test;
        KnobBrain* brain = Make(knobs);
        brain->attacking = c.attacking;
        // Half a metre past the right border at 22, so one frame is enough for the border test to
        // see it.
        brain->gameObject()->SetPosition({22.5f, 0.0f});
        Frames(1);
        EXPECT_EQ(brain->state == BrainBase::State::returnToPatrol, c.goesHome)
            << static_cast<int>(c.test) << " " << c.attacking;
    }
}

TEST_F(BrainBaseTest, ABossBarStaysOrGoesAtDeathAsTheKnobSays) {
    for (bool hides : {false, true}) {
        BrainBase::Knobs knobs;
        knobs.bossHidesBar = hides;
        KnobBrain* brain = Make(knobs);
        sb::GameObject* bar = brain->effect->healthBarObj.Get();
        // The bar must be showing before the hit, or a hidden bar afterwards would prove nothing.
        ASSERT_TRUE(bar->ActiveSelf());
        brain->GetDamage(1000.0f, nullptr);
        EXPECT_EQ(brain->state, BrainBase::State::death);
        EXPECT_EQ(brain->effect->currHealth, 0.0f) << "the lethal hit shows the bar at 0";
        EXPECT_EQ(bar->ActiveSelf(), !hides);
    }
}

}  // namespace
