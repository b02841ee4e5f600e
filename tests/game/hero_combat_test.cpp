// The hero's offence on the arena, driven by key presses through the HUD: hits landing on
// everything in reach at the clip's hit frame, the combo in the air, the switch a hit throws,
// the ultimate's shuriken, the hit lists, and what the hero's body picks up.
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/data/SaveCodec.h"
#include "game/player/PlayerDetector.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "game/world/TrapSwitch.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Tweens.h"
#include "support/ArenaTest.h"

namespace {

using State = PlayerController::State;

class HeroCombatTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        DataManager::data.lvl_damage = 2;
        DataManager::data.lvl_ultimateDamage = 1;
    }
    float MeleeDamage() { return DataManager::setting.value_damage[2]; }
    // A skeleton facing the hero (skeletons never block) with plenty of health.
    Enemy Target(float x) {
        Enemy e = Spawn("skeleton", x, -1.0f);
        EnemyData data = *e.brain->data;
        data.health = 500.0f;
        UseData(e, data);
        return e;
    }
    Data SavedRecord() {
        world->system().Writer().Flush();  // the writer thread has the save; wait as a quit does
        std::ifstream in(dataDir / "data.bin", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        Data out;
        std::string error;
        EXPECT_TRUE(DecodeSave(bytes, out, error)) << error;
        return out;
    }
};

// Press → opening hit clip → its hit frame → the hitbox's list → each enemy's sensor → health.
TEST_F(HeroCombatTest, APressHitsEveryEnemyInReachOnceAtTheHitFrame) {
    Enemy near1 = Target(1.0f);
    Enemy near2 = Target(1.4f);
    Enemy far = Target(5.0f);
    Frames(3);
    ASSERT_EQ(Hero()->hitEnemy.size(), 2u);
    TapKey("Space");
    EXPECT_EQ(Hero()->state, State::startAttack);
    EXPECT_EQ(near1.brain->health, 500.0f) << "not before the hit frame";
    ASSERT_TRUE(FramesUntil([&] { return near1.brain->health < 500.0f; }, 30));
    EXPECT_EQ(near1.brain->health, 500.0f - MeleeDamage());
    EXPECT_EQ(near2.brain->health, 500.0f - MeleeDamage());
    EXPECT_EQ(far.brain->health, 500.0f);
    ASSERT_TRUE(FramesUntil([&] { return !Hero()->attacking; }, 120));
    EXPECT_EQ(near1.brain->health, 500.0f - MeleeDamage()) << "one hit per press";
}

TEST_F(HeroCombatTest, DoubleDamageDoublesTheMeleeHitButNotTheShuriken) {
    Enemy e = Target(1.2f);
    Frames(3);
    Hero()->DoubleDamage(10.0f);
    Hero()->HitEnemy();
    EXPECT_EQ(e.brain->health, 500.0f - 2.0f * MeleeDamage());

    Hero()->ShotUltimateShuriken();
    auto shots = Active("UltimateShuriken");
    ASSERT_EQ(shots.size(), 1u);
    auto* shot = shots[0]->GetComponent<ProjectileController>();
    EXPECT_EQ(shot->damage, DataManager::setting.value_ultaDamage[1]);
    EXPECT_EQ(shot->currDamage, shot->damage);
}

TEST_F(HeroCombatTest, AHitWithNothingInReachChangesNothing) {
    Enemy e = Target(8.0f);
    Frames(3);
    ASSERT_TRUE(Hero()->hitEnemy.empty());
    sb::Log::StartCapture();
    Hero()->HitEnemy();
    EXPECT_EQ(e.brain->health, 500.0f);
    EXPECT_EQ(sb::Log::Count("healthToDeath="), 0);
}

// Two presses in the air: the opening air hit, then the second; the count starts again, so a
// third press during the second hit asks for the first air hit.
TEST_F(HeroCombatTest, InTheAirTheComboIsOpeningSecondThenFirst) {
    TapKey("W");
    ASSERT_TRUE(FramesUntil([&] { return !Hero()->grounded; }, 10));
    std::vector<State> states;
    TapKey("Space");
    states.push_back(Hero()->state);
    EXPECT_TRUE(Hero()->GetAnimator()->GetBool("startAttack_air"));
    TapKey("Space");
    states.push_back(Hero()->state);
    EXPECT_EQ(Hero()->attackCount, 0);
    EXPECT_TRUE(Hero()->GetAnimator()->GetBool("attack2_air"));
    TapKey("Space");
    states.push_back(Hero()->state);
    EXPECT_EQ(states, (std::vector<State>{State::startAttack, State::attack2, State::attack1}));
    ASSERT_TRUE(FramesUntil([&] { return !Hero()->attacking; }, 180));
    EXPECT_EQ(Hero()->attackCount, 0);
}

// A hit opened just before landing and followed on the ground: the combo goes on as ground hits
// that land, and ends, instead of holding the hero in the air clip with its controls locked.
TEST_F(HeroCombatTest, AnAirHitFollowedOnTheGroundGoesOnAndEnds) {
    Enemy e = Target(1.2f);
    TapKey("W");
    ASSERT_TRUE(FramesUntil([&] { return Hero()->GetBody()->Velocity().y < 0.0f; }, 60));
    ASSERT_TRUE(FramesUntil([&] { return HeroObject()->Position().y < 0.5f; }, 60));
    TapKey("Space");
    ASSERT_TRUE(Hero()->GetAnimator()->GetBool("startAttack_air"));
    ASSERT_TRUE(FramesUntil([&] { return Hero()->grounded; }, 30));
    TapKey("Space");
    const float before = e.brain->health;
    ASSERT_TRUE(FramesUntil([&] { return e.brain->health < before; }, 60))
        << "the ground hit after the air hit lands";
    ASSERT_TRUE(FramesUntil([&] { return !Hero()->attacking; }, 120));
    EXPECT_TRUE(Hero()->GetAnimator()->IsInState("Idle") ||
                Hero()->GetAnimator()->IsInState("RunStart"))
        << Hero()->GetAnimator()->CurrentState();
}

// The arena's saw at x 80 is stopped by its lever at 76, thrown by a hit.
TEST_F(HeroCombatTest, AHitThrowsTheTrapSwitchInReachAndTheSawStops) {
    auto* trap = world->Find("TrapSwitch")->GetComponent<TrapSwitch>();
    PlaceHero(75.0f);
    Frames(3);
    ASSERT_EQ(Hero()->hitTrapSwitch.size(), 1u);
    TapKey("Space");
    ASSERT_TRUE(FramesUntil([&] { return trap->turned; }, 30));
    EXPECT_FALSE(trap->sawAnim->enabled());
}

TEST_F(HeroCombatTest, TheUltimateFliesTheWayTheHeroFacesFromTheShotPointAndShakesTheCamera) {
    HeroObject()->SetLocalScale(
        {-std::abs(HeroObject()->LocalScale().x), HeroObject()->LocalScale().y});
    Frames(1);
    const float heroX = HeroObject()->Position().x;
    TapKey("Q");
    ASSERT_TRUE(FramesUntil([&] { return !Active("UltimateShuriken").empty(); }, 30));
    sb::GameObject* shot = Active("UltimateShuriken")[0];
    EXPECT_TRUE(sb::Tweens::IsTweening(sb::Camera::Main(*world)->gameObject()->Parent()));
    auto* p = shot->GetComponent<ProjectileController>();
    EXPECT_EQ(p->direction.x, -1.0f);
    EXPECT_LT(shot->LocalScale().x, 0.0f);
    EXPECT_EQ(p->speed, Hero()->data.ultaSpeed);
    Frames(10);
    EXPECT_LT(shot->Position().x, heroX - 1.0f);
}

// The hit list follows overlap only, and forgets an enemy whose object is gone.
TEST_F(HeroCombatTest, TheHitListFollowsOverlapAndForgetsFreedEnemies) {
    Enemy e = Target(1.2f);
    Frames(3);
    ASSERT_EQ(Hero()->hitEnemy.size(), 1u);
    EXPECT_EQ(Hero()->hitEnemy[0], e.hurtbox);
    PlaceHero(-10.0f);
    Frames(3);
    EXPECT_TRUE(Hero()->hitEnemy.empty());
    PlaceHero(0.0f);
    Frames(3);
    ASSERT_EQ(Hero()->hitEnemy.size(), 1u);
    world->Destroy(e.object);
    Frames(3);
    EXPECT_TRUE(Hero()->hitEnemy.empty());
    Hero()->HitEnemy();  // nothing left to reach: must not touch the freed sensor
}

// A frame without a physics step (every other one at 120 frames a second) hears of no contact
// ending: an enemy destroyed at the end of the frame before (a crypt taking back its dead, a boss
// splitting) is still on the blade's list when a hit lands, and must be passed over.
TEST_F(HeroCombatTest, AHitPassesOverAnEnemyDestroyedSinceTheLastPhysicsStep) {
    Enemy gone = Target(1.2f);
    Enemy stays = Target(1.0f);
    Frames(3);
    ASSERT_EQ(Hero()->hitEnemy.size(), 2u);
    world->Destroy(gone.object);
    world->Frame(0.0f);
    ASSERT_EQ(Hero()->hitEnemy.size(), 2u) << "no step has reported the contact's end yet";
    Hero()->HitEnemy();
    EXPECT_EQ(stays.brain->health, 500.0f - MeleeDamage());
    Frames(2);
    ASSERT_EQ(Hero()->hitEnemy.size(), 1u);
    EXPECT_EQ(Hero()->hitEnemy[0], stays.hurtbox);
}

TEST_F(HeroCombatTest, EachSoulTouchedBanksOneAndWritesTheSaveAtOnce) {
    const int souls = DataManager::data.souls;
    const int current = DataManager::data.currSouls;
    for (int i = 1; i <= 2; ++i) {
        sb::GameObject* soul = PoolManager::GetObject("Soul", HeroHurtbox()->Position(), 0.0f);
        ASSERT_NE(soul, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return !soul->ActiveSelf(); }, 240));
        EXPECT_EQ(DataManager::data.souls, souls + i);
        EXPECT_EQ(DataManager::data.currSouls, current + i);
        const Data saved = SavedRecord();
        EXPECT_EQ(saved.souls, souls + i);
        EXPECT_EQ(saved.currSouls, current + i);
    }
    const sb::Audio::PlayedSound* sound = LastPlayed(DataManager::setting.clip_soul);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->pitch, 1.0f, 0.1f + 1e-5f);
}

// An enemy's shot hurts the hero by its damage; the hero's own shuriken passes through it.
TEST_F(HeroCombatTest, AnEnemyShotHurtsTheHeroAndTheHerosOwnShotDoesNot) {
    const float full = Hero()->health;
    sb::GameObject* mine =
        PoolManager::GetObject("UltimateShuriken", HeroHurtbox()->Position(), 0.0f);
    Frames(2);
    EXPECT_EQ(Hero()->health, full);
    mine->SetActive(false);

    sb::GameObject* shot = PoolManager::GetObject("UltimateShuriken", {-3.0f, 0.85f}, 0.0f);
    shot->tag = "projectile";
    auto* p = shot->GetComponent<ProjectileController>();
    p->type = ProjectileController::Type::enemyProjectile;
    p->isExpendable = false;
    p->damage = -7.0f;
    p->direction = {1.0f, 0.0f};
    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 60));
    EXPECT_EQ(Hero()->health, full - 7.0f);
    Frames(2);
    EXPECT_FALSE(shot->ActiveSelf()) << "a shot that is not piercing is spent on the hero";
}

}  // namespace
