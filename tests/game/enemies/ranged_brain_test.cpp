// The archer and the monk on the arena: shots fired from the shot point with the tuning's pool,
// speed and damage that really fly and hurt the hero, the archer's shove, looking round for a
// hero that slipped away, and the monk's vanishing to the hero's far side.
#include <cmath>

#include "game/enemies/AI_monk.h"
#include "game/enemies/AI_range.h"
#include "game/level/MainManager.h"
#include "game/world/PoolManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/ShooterArena.h"

namespace {

using State = BrainBase::State;

// Runs the archer and the monk through whole attacks, from the sensor or blow that sets the
// brain's state to the shot, the wound and the sound that follow. A test places the hero by x to
// put him in or out of a sensor, or calls the brain's own methods to skip the sensors, then steps
// frames until the effect shows. Results are read from the brain, the active shots of a pool, the
// record of played sounds and the hero's health. Damage in the tuning is negative, so a wound is
// added to health. Tests that loop over enemies destroy each one before the next case.
class RangedBrainTest : public ShooterArena {};

TEST_F(RangedBrainTest, AnArcherShootsAHeroInSightFromItsShotPointAndAgainAfterItsInterval) {
    Enemy e = Spawn("archer", 8.0f, -1.0f);  // sight from -3 to 9
    AI_range* archer = BrainOf<AI_range>(e);
    Frames(1);
    EXPECT_EQ(archer->state, State::patrol);
    PlaceHero(2.0f);
    Frames(2);
    EXPECT_EQ(archer->state, State::attack_range);
    EXPECT_TRUE(archer->attacking);
    const float full = Hero()->health;
    // The state changes at once but the arrow leaves later in the attack, so the test waits for it
    // instead of expecting it with the state.
    ASSERT_TRUE(FramesUntil([&] { return !Shots("Arrow").empty(); }, 40));
    EXPECT_EQ(Played(DataManager::setting.clip_bow), 1);

    ProjectileController* arrow = Shots("Arrow")[0];
    const sb::Vec2 from = archer->shotPoint.Get()->Position();
    // The arrow may already have flown for part of a frame, hence the slack in x; level flight
    // leaves y exact.
    EXPECT_NEAR(arrow->gameObject()->Position().x, from.x, 0.2f);
    EXPECT_EQ(arrow->gameObject()->Position().y, from.y) << "unrotated, flying level";
    EXPECT_LT(arrow->gameObject()->LocalScale().x, 0.0f) << "turned the archer's way";
    EXPECT_EQ(arrow->direction, (sb::Vec2{-1.0f, 0.0f}));
    EXPECT_EQ(arrow->speed, archer->data->projectileSpeed);
    EXPECT_EQ(arrow->damage, archer->data->damage_range);

    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 60)) << "it reaches the hero";
    EXPECT_EQ(Hero()->health, full + archer->data->damage_range);
    Frames(1);
    // A burst arrow stops moving first and stays active while the burst plays, so move and the
    // list of active shots are checked separately.
    EXPECT_FALSE(arrow->move) << "it bursts where it struck";
    Seconds(1.1f);
    EXPECT_TRUE(Shots("Arrow").empty()) << "back in its pool after the burst";

    // The next shot comes attackInterval after the first attack's end.
    Seconds(archer->data->attackInterval - 0.6f);
    EXPECT_EQ(archer->state, State::attack_range);
    ASSERT_TRUE(FramesUntil([&] { return !Shots("Arrow").empty(); }, 40));
}

TEST_F(RangedBrainTest, AnArchersCloseStrikePushesTheHeroByItsXScaleNotOnlyItsSign) {
    Enemy e = Spawn("archer", 8.0f, -1.0f);
    // At the usual scale of -1 a push by sign and a push by scale look the same; -1.5 tells them
    // apart.
    e.object->SetLocalScale({-1.5f, e.object->LocalScale().y});
    AI_range* archer = BrainOf<AI_range>(e);
    Frames(1);
    const float full = Hero()->health;
    PlaceHero(7.0f);
    Frames(2);
    // One metre ahead the hero is in sight as well as in reach, and the close strike wins over the
    // shot.
    EXPECT_EQ(archer->state, State::attack_melee);
    EXPECT_EQ(archer->playerToHit, Hero());
    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 40));
    EXPECT_EQ(Hero()->health, full + archer->data->damage_melee);
    EXPECT_TRUE(Hero()->isPunching);
    EXPECT_EQ(Hero()->punchDirection, -1.5f);
    EXPECT_EQ(Hero()->punchSpeed, archer->data->pushBackSpeed);
    EXPECT_EQ(Hero()->punchDuration, archer->data->pushBackTime);
}

TEST_F(RangedBrainTest, AnArcherThatLosesTheHeroBehindItLooksRoundOneThatLooksTowardItDoesNot) {
    struct Case {
        float heroGoesTo;
        bool turns;
    };
    // The archer faces left from x 8, so 40 is behind it and -40 is the way it already looks.
    for (const Case c : {Case{40.0f, true}, Case{-40.0f, false}}) {
        Enemy e = Spawn("archer", 8.0f, -1.0f);
        AI_range* archer = BrainOf<AI_range>(e);
        Frames(1);
        archer->SetDetectRange(true);
        Frames(1);
        // Ends by hand any attack the sighting began, so the loss of the hero is handled between
        // attacks and leads straight to patrol.
        archer->FinishAttack();
        // Moved before the loss is told, so the hero is already on the case's side whenever the
        // brain looks for him.
        PlaceHero(c.heroGoesTo);
        archer->SetDetectRange(false);
        EXPECT_EQ(archer->state, State::patrol);
        const float turn = 0.4f + archer->data->turnAroundDelay;  // well before the patrol's look
        // Checked 0.1 s before and 0.1 s after the turn is due: the first look proves the delay,
        // the second the turn.
        Seconds(turn - 0.1f);
        EXPECT_LT(e.object->LocalScale().x, 0.0f) << c.heroGoesTo;
        Seconds(0.2f);
        EXPECT_EQ(e.object->LocalScale().x > 0.0f, c.turns) << c.heroGoesTo;
        world->Destroy(e.object);
        Frames(1);
    }
}

TEST_F(RangedBrainTest, AnArcherShowsNoHealthLineBlocksNothingAndTurnsToABlowItDidNotSee) {
    Enemy e = Spawn("archer", 8.0f, -1.0f);
    AI_range* archer = BrainOf<AI_range>(e);
    Frames(1);
    PlaceHero(10.0f);  // behind it, out of sight
    Frames(1);
    sb::Log::StartCapture();
    e.hurtbox->GetDamage(10.0f, nullptr);
    // The whole 10 is taken, while a succubus struck from behind in the same way blocks the blow
    // and loses nothing.
    EXPECT_EQ(archer->health, archer->data->health - 10.0f);
    EXPECT_FALSE(sb::Log::Contains("healthToDeath="));
    EXPECT_EQ(Played(DataManager::setting.clip_hit), 1);
    Seconds(archer->data->turnAroundDelay + 0.05f);
    EXPECT_GT(e.object->LocalScale().x, 0.0f) << "turned to the blow";
}

TEST_F(RangedBrainTest, ADeadSkeletonArcherRattlesTwiceAndStaysDown) {
    Enemy e = Spawn("archer", 8.0f, -1.0f);
    AI_range* archer = BrainOf<AI_range>(e);
    Frames(1);
    // Damage equal to the health left is enough to kill; it need not exceed it.
    e.hurtbox->GetDamage(archer->data->health, nullptr);
    EXPECT_EQ(archer->state, State::death);
    EXPECT_EQ(Played(DataManager::setting.clip_deathSkeleton), 2);
    const sb::Audio::PlayedSound* brainSound = &world->audio().Played()[0];
    // Sounds are listed in the order they were played, so the first match is the earlier of the
    // two rattles.
    for (const sb::Audio::PlayedSound& s : world->audio().Played()) {
        if (s.clip == DataManager::setting.clip_deathSkeleton) {
            brainSound = &s;
            break;
        }
    }
    EXPECT_EQ(brainSound->volume, 1.0f) << "the brain's own rattle comes first, at full volume";
    // A patrol still running meets the closed guard.
    Seconds(archer->data->patrolPause + 0.5f);
    EXPECT_EQ(archer->state, State::death);
}

TEST_F(RangedBrainTest, AMonkCastsAtAHeroInSightAndHasNoCloseAttack) {
    Enemy e = Spawn("monk", 8.0f, -1.0f);
    AI_monk* monk = BrainOf<AI_monk>(e);
    Frames(1);
    PlaceHero(2.0f);
    Frames(2);
    // The monk casts in the plain attack state, where the archer has separate states for its shot
    // and its close strike.
    EXPECT_EQ(monk->state, State::attack);
    EXPECT_TRUE(sb::Log::Contains("STOP_ALL"));
    ASSERT_TRUE(FramesUntil([&] { return !Shots("MonkFireball").empty(); }, 40));
    EXPECT_EQ(Played(DataManager::setting.clip_boss6_fire), 1);
    ProjectileController* fireball = Shots("MonkFireball")[0];
    EXPECT_EQ(fireball->speed, monk->data->projectileSpeed);
    EXPECT_EQ(fireball->damage, monk->data->damage_range);
    EXPECT_EQ(fireball->direction, (sb::Vec2{-1.0f, 0.0f}));

    // Called directly, as the reach sensor would: the hero is remembered in playerToHit, but no
    // other attack begins.
    monk->SetAttackRange(Hero());
    EXPECT_EQ(monk->state, State::attack) << "the hero in its reach changes nothing";
    EXPECT_EQ(monk->playerToHit, Hero());
}

// Solid ground the monk may meet on its way back: a box with its centre and size.
struct Block {
    sb::Vec2 centre, size;
};

// The monk tries 4 m beyond the hero, then 4 m on its own side of him, and otherwise returns to
// where it stood. A spot is refused when it lies past a border, has no ground at the monk's level,
// or is blocked by something solid. Each case spoils one or both spots and names the x that is
// left.
TEST_F(RangedBrainTest, AHitMonkThatSurvivesReappearsBeyondTheHeroOnlyWhereItCanStand) {
    struct Case {
        const char* what;
        float monkX, heroX, stopRight, stopLeft;
        float expectedX;  // where it stood: the monk's own x, give or take the blow's push
        // The floor is at 0, so only the monks that start on a ledge set this.
        float monkY = 0.0f;
        std::vector<Block> blocks = {};
    };
    // Ledges from x = 1 to 9 and from 3 to 7 with their tops at y = 3, the floor 3 m below.
    const Block ledge{{5.0f, 1.5f}, {8.0f, 3.0f}};
    const Block narrowLedge{{5.0f, 1.5f}, {4.0f, 3.0f}};
    // With the monk at 5 and the hero at 10 the spots are 14 and 6; a right border at 13 rules out
    // 14. With the hero at 7 they are 11 and 3, both outside borders at 10 and 4, so it stays at
    // 5. From 4 on the narrow ledge, with the hero at 5.5, they are 9.5 and 1.5, both off a ledge
    // that runs from 3 to 7. The wall covers 13.5 to 14.5 and so holds 14; the ceiling hangs 1.2 m
    // above the floor over 6.
    const Case cases[] = {
        {"left of the hero: 4 m beyond it", 5.0f, 10.0f, 30.0f, -30.0f, 14.0f},
        {"the hero 3 m from the right border: the near side", 5.0f, 10.0f, 13.0f, -30.0f, 6.0f},
        {"right of the hero: 4 m beyond it", 15.0f, 10.0f, 30.0f, -30.0f, 6.0f},
        {"the far side past the left border: the near side", 15.0f, 10.0f, 30.0f, 7.0f, 14.0f},
        {"both sides past a border: where it stood", 5.0f, 7.0f, 10.0f, 4.0f, 5.0f},
        {"the far side over the drop off its ledge: the near side",
         3.0f,
         6.0f,
         30.0f,
         -30.0f,
         2.0f,
         3.0f,
         {ledge}},
        {"both sides off its ledge: where it stood",
         4.0f,
         5.5f,
         30.0f,
         -30.0f,
         4.0f,
         3.0f,
         {narrowLedge}},
        {"the far side inside a wall: the near side",
         5.0f,
         10.0f,
         30.0f,
         -30.0f,
         6.0f,
         0.0f,
         {{{14.0f, 3.0f}, {1.0f, 6.0f}}}},
        {"the far side under a low ceiling: the near side",
         15.0f,
         10.0f,
         30.0f,
         -30.0f,
         14.0f,
         0.0f,
         {{{6.0f, 1.4f}, {3.0f, 0.4f}}}},
    };
    for (const Case& c : cases) {
        std::vector<sb::GameObject*> blocks;
        for (const Block& b : c.blocks) {
            sb::GameObject* o = world->CreateObject("Block");
            o->tag = "Ground";
            o->SetLayer(world->physics().LayerByName("Ground"));
            o->SetPosition(b.centre);
            o->AddComponent<sb::BoxCollider>()->SetSize(b.size);
            // Blocks are awake before the monk is spawned, since in the ledge cases it stands on
            // one from its first frame.
            world->Wake(o);
            blocks.push_back(o);
        }
        // Faces right in every case, so a monk that returns to the hero's right has to turn to
        // pass the facing check.
        Enemy e = Spawn("monk", c.monkX, 1.0f, c.monkY);
        AI_monk* monk = BrainOf<AI_monk>(e);
        Frames(1);
        monk->stopRight = c.stopRight;
        monk->stopLeft = c.stopLeft;
        // Up there he starts no attack by being seen, so the change of state comes from the blow
        // alone, while his x still decides the two spots.
        HangHero({c.heroX, 10.0f});  // above every sensor
        Frames(1);
        e.hurtbox->GetDamage(5.0f, nullptr);
        EXPECT_EQ(monk->state, State::teleport) << c.what;
        // Taken after the first blow, so only a second loss would show.
        const float health = monk->health;

        // Away between the hit and its return: nothing reaches it.
        const size_t numbers = Active("DamageText").size();
        sb::GameObject* shot = PoolManager::GetObject("UltimateShuriken", {0.0f, 8.0f}, 0.0f);
        auto* shuriken = shot->GetComponent<ProjectileController>();
        shuriken->currDamage = 30.0f;
        // The blow names the shuriken as its source, so the test can see that the shuriken's
        // currDamage is not used up either.
        e.hurtbox->GetDamage(30.0f, shuriken);
        EXPECT_EQ(monk->health, health) << c.what;
        EXPECT_EQ(shuriken->currDamage, 30.0f) << c.what;
        EXPECT_EQ(Active("DamageText").size(), numbers) << c.what;
        // Put away by hand so that it does not fly on into the rest of the case.
        shot->SetActive(false);

        // Being back in the attack state marks the return, so the position is read only from then
        // on.
        ASSERT_TRUE(FramesUntil([&] { return monk->state == State::attack; }, 60)) << c.what;
        // Equal values mean the monk stays put, where the blow may have nudged it; a spot worked
        // out from the hero's fixed x is exact.
        if (c.expectedX == c.monkX) {
            EXPECT_NEAR(e.At().x, c.monkX, 0.6f) << c.what;
        } else {
            EXPECT_EQ(e.At().x, c.expectedX) << c.what;
        }
        EXPECT_EQ(e.object->LocalScale().x > 0.0f, c.expectedX < c.heroX)
            << c.what << ": faces the hero";
        world->Destroy(e.object);
        for (sb::GameObject* o : blocks) {
            world->Destroy(o);
        }
        // Lets physics move the hero again after he was hung in the air; he is then sent far off
        // so that the next case starts without him.
        HeroObject()->GetComponent<sb::Rigidbody>()->SetKinematic(false);
        PlaceHero(-40.0f);
        Frames(2);
    }
}

TEST_F(RangedBrainTest, AMonkDiesOfABlowItCannotSurviveWithoutVanishing) {
    Enemy e = Spawn("monk", 8.0f, -1.0f);
    AI_monk* monk = BrainOf<AI_monk>(e);
    Frames(1);
    // Exactly the full health, unlike the 5 points above that a monk survives by vanishing.
    e.hurtbox->GetDamage(monk->data->health, nullptr);
    EXPECT_EQ(monk->state, State::death);
    // Long enough for a vanished monk to have come back elsewhere, so an unchanged x shows that it
    // never left.
    Seconds(1.0f);
    EXPECT_EQ(e.At().x, 8.0f);
    EXPECT_EQ(DataManager::data.currKills, 1.0f);
}

// Each enemy shot bursts with its own impact sound, at the quiet volume its template gives,
// whether it strikes the hero or the ground; one burst, one sound.
TEST_F(RangedBrainTest, EachEnemyShotBurstsWithItsOwnQuietImpactSound) {
    const Settings& s = DataManager::setting;
    struct Case {
        const char* pool;
        const std::string& clip;
    };
    for (const Case& c : {Case{"Arrow", s.clip_arrowHit}, Case{"MonkFireball", s.clip_fireballHit},
                          Case{"HarpyOrb", s.clip_orbHit}}) {
        SCOPED_TRACE(c.pool);
        ASSERT_FALSE(c.clip.empty());
        // Cleared for each kind of shot, so the count of 2 below is one burst on the hero and one
        // on the ground.
        world->audio().ClearPlayed();
        for (const sb::Vec2 direction : {sb::Vec2{-1.0f, 0.0f}, sb::Vec2{0.0f, -1.0f}}) {
            // The level shot flies left from x 3 to the hero at 0; the downward one has him far
            // away, so only the ground can stop it.
            const bool atTheHero = direction.x != 0.0f;
            PlaceHero(atTheHero ? 0.0f : -40.0f);
            sb::GameObject* shot = PoolManager::GetObject(c.pool, {3.0f, 1.0f}, 0.0f);
            ASSERT_NE(shot, nullptr);
            auto* flying = shot->GetComponent<ProjectileController>();
            // The orb homes in on the hero: sent into the ground, it flies straight.
            const bool homing = flying->homing;
            flying->homing = homing && atTheHero;
            // Taken straight from the pool, the shot has no shooter to give it speed, direction
            // and damage, so the test sets them.
            flying->speed = 6.0f;
            flying->direction = direction;
            flying->damage = -1.0f;
            ASSERT_TRUE(FramesUntil([&] { return !flying->move; }, 90))
                << (atTheHero ? "never reached the hero" : "never reached the ground");
            // The pool may hand out the same object again, so its own homing setting is put back
            // before the next use.
            flying->homing = homing;
            // Gives a burst that sounded twice time to show up in the count.
            Frames(2);
        }
        EXPECT_EQ(Played(c.clip), 2);
        ASSERT_NE(LastPlayed(c.clip), nullptr);
        EXPECT_LE(LastPlayed(c.clip)->volume, 0.7f) << "quieter than the blows";
        EXPECT_GT(LastPlayed(c.clip)->volume, 0.3f);
    }
}

}  // namespace
