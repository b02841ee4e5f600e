// A hit on an enemy, from its hurt box sensor to the brain and the body: health, the log line,
// block and critical hits, blood, the floating number, the tint, the push and death.
#include <cmath>

#include "game/enemies/CharacterEffect.h"
#include "game/world/DamageText.h"
#include "game/world/FinishLevelZone.h"
#include "game/world/ProjectileController.h"
#include "game/world/Soul.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ArenaTest.h"

namespace {

// Both the untouched sprite colour and the text colour of an ordinary number, so one constant
// serves the checks on the body and on the label.
const sb::Color kWhite{1, 1, 1, 1};
const sb::Color kTint{1, 0, 0, 0.8f};

class EnemyHitTest : public ArenaTest {
protected:
    // Takes the last active number as the one belonging to the latest hit, which matters where
    // earlier numbers are still in the air. With no number it returns null, and Label does not
    // test for that.
    sb::GameObject* Number() {
        auto numbers = Active("DamageText");
        return numbers.empty() ? nullptr : numbers.back();
    }
    // The text sits two levels down, on the first child of the number's first child. The number
    // must not be null.
    sb::Text* Label(sb::GameObject* number) {
        return number->Child(0)->Child(0)->GetComponent<sb::Text>();
    }
};

TEST_F(EnemyHitTest, AnOrdinaryHitLowersHealthAndShowsBloodANumberATintAndAPush) {
    Enemy e = Spawn("skeleton", 12.0f);
    Frames(1);
    const float startX = e.At().x;
    PlaceHero(9.0f);  // behind it, facing the same way: no block on a skeleton
    Frames(1);

    e.hurtbox->GetDamage(10.0f, nullptr);
    // The logged figure is the health before the blow: 30 here, while the brain is already down to
    // 20.
    EXPECT_EQ(sb::Log::Count("healthToDeath=30"), 1);
    EXPECT_EQ(e.brain->health, 20.0f);
    EXPECT_EQ(Played(DataManager::setting.clip_hit), 1);

    auto blood = Active("BloodEffect");
    ASSERT_EQ(blood.size(), 1u);
    EXPECT_LT(blood[0]->LocalScale().x, 0.0f) << "the hero faces right: the blood is mirrored";
    auto* ps = blood[0]->Child(0)->GetComponent<sb::ParticleEffect>();
    EXPECT_EQ(ps->startColor, e.brain->data->bloodColor);
    EXPECT_TRUE(ps->IsEmitting());

    sb::GameObject* number = Number();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Label(number)->text, "10");
    EXPECT_EQ(Label(number)->color, kWhite);
    const sb::Vec2 target = number->GetComponent<DamageText>()->target;
    // Number and enemy are compared before another frame runs. The number starts 0.75 above the
    // enemy's position and is bound for a point 4 higher, at most 3 to either side.
    EXPECT_NEAR(target.y, number->Position().y + 4.0f, 1e-4);
    EXPECT_LE(std::abs(target.x - number->Position().x), 3.0f);
    EXPECT_NEAR(number->Position().y, e.At().y + 0.75f, 1e-4);

    EXPECT_EQ(e.body->rend->color, kTint);
    EXPECT_TRUE(sb::Tweens::IsTweening(sb::Camera::Main(*world)->gameObject()->Parent()))
        << "the camera's rig shakes";
    EXPECT_TRUE(e.body->isPush);
    EXPECT_EQ(sb::Log::Count("StartPush"), 1);
    CharacterEffect* bar = e.object->GetComponent<CharacterEffect>();
    EXPECT_TRUE(bar->healthBarObj->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->healthBar->fill, 20.0f / 30.0f);

    Seconds(0.1f);
    EXPECT_GT(e.At().x, startX + 0.3f) << "slides away from the hero";
    EXPECT_EQ(e.body->rend->color, kTint);
    // This is 0.2 seconds after the hit, when both tint and push have run out but the turn has not
    // yet come.
    Seconds(0.1f);
    EXPECT_EQ(e.body->rend->color, kWhite);
    EXPECT_FALSE(e.body->isPush);
    EXPECT_EQ(sb::Log::Count("FinishPush"), 1);
    // Hit from outside its sight, it turns about after its delay.
    EXPECT_GT(e.object->LocalScale().x, 0.0f);
    // Now 0.45 seconds after the hit; the scale's sign has changed, which is how a turn shows.
    Seconds(0.25f);
    EXPECT_LT(e.object->LocalScale().x, 0.0f);
}

// An exact half goes to the even whole number, so 12.5 shows 12 while 13.5 shows 14; 7.4 simply
// goes down to 7.
TEST_F(EnemyHitTest, ShownDamageRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float damage;
        const char* shown;
    };
    for (const Case& c : {Case{12.5f, "12"}, Case{13.5f, "14"}, Case{7.4f, "7"}}) {
        Enemy e = Spawn("zombie", 20.0f);
        Frames(1);
        e.hurtbox->GetDamage(c.damage, nullptr);
        // The body keeps the rounded figure and the brain loses the unrounded one: a 12.5 hit
        // leaves 12 in getDamage and takes the zombie from 45 to 32.5.
        EXPECT_EQ(e.body->getDamage, std::stof(c.shown));
        EXPECT_EQ(Label(Number())->text, c.shown) << c.damage;
        EXPECT_FLOAT_EQ(e.brain->health, 45.0f - c.damage) << "the health takes the exact damage";
    }
}

TEST_F(EnemyHitTest, BlockedHitsShowBlockPushButHurtNothing) {
    struct Case {
        const char* what;
        bool frontBlock;
        bool backBlock;
        // With the hero on the left, -1 makes the enemy look at him and 1 shows him its back, so
        // each row meets the one block that is switched on.
        float enemyFacing;  // the hero stands left of the enemy, facing right
        bool turns;
    };
    const Case cases[] = {
        {"front block, facing the hero", true, false, -1.0f, false},
        {"back block, struck from behind", false, true, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row expects exactly one log line and one shield sound, so it gets an arena of its
        // own.
        StartArena();
        Enemy e = Spawn("skeleton", 14.0f, c.enemyFacing);
        // The block flags are changed on a copy, so these edits do not touch the record the brain
        // was using.
        EnemyData data = *e.brain->data;
        data.frontBlock = c.frontBlock;
        data.backBlock = c.backBlock;
        UseData(e, data);
        Frames(1);
        PlaceHero(10.0f);  // out of its sight
        Frames(1);

        e.hurtbox->GetDamage(10.0f, nullptr);
        EXPECT_EQ(e.brain->health, 30.0f);
        // The line is logged for a blocked hit too, so its presence does not mean that health was
        // lost.
        EXPECT_EQ(sb::Log::Count("healthToDeath=30"), 1);
        EXPECT_EQ(Played(DataManager::setting.clip_shield), 1);
        EXPECT_EQ(Played(DataManager::setting.clip_hit), 0);
        EXPECT_TRUE(Active("BloodEffect").empty());
        EXPECT_EQ(Label(Number())->text, "BLOCK");
        const sb::Color blue = Label(Number())->color;
        EXPECT_GT(blue.b, blue.r);
        EXPECT_EQ(e.body->rend->color, kWhite);
        EXPECT_TRUE(e.body->isPush);
        // Read after the hit but before the turn's delay is over, so it is still the old facing. A
        // turn changes the sign and keeps the size, hence the exact comparison with its negative.
        const float facing = e.object->LocalScale().x;
        Seconds(e.brain->data->turnAroundDelay + 0.05f);
        EXPECT_EQ(e.object->LocalScale().x, c.turns ? -facing : facing);
    }
}

TEST_F(EnemyHitTest, CriticalHitsFollowTheChanceAndTheMultiplier) {
    struct Case {
        float chance;
        bool critical;
    };
    // The two ends of the scale leave nothing to luck: no draw from 0 to 99 is below 0, and each
    // of them is below 100. Forty hits in a row must therefore agree.
    for (const Case& c : {Case{0.0f, false}, Case{100.0f, true}}) {
        SCOPED_TRACE(c.chance);
        Enemy e = Spawn("zombie", 30.0f);
        EnemyData data = *e.brain->data;
        // Forty critical hits take 640, far more than a zombie's 45. Whole numbers of this size
        // are exact in a float, so the difference before and after each hit can be compared for
        // equality.
        data.health = 100000.0f;
        UseData(e, data);
        Frames(1);
        // Filling the whole table makes the result independent of which entry the hit reads.
        DataManager::setting.value_critChance.fill(c.chance);
        DataManager::setting.value_critDamage.fill(1.55f);
        for (int hit = 0; hit < 40; ++hit) {
            const float before = e.brain->health;
            e.hurtbox->GetDamage(10.0f, nullptr);
            // 10 x 1.55 is 15.5, which rounds to the even 16.
            ASSERT_EQ(before - e.brain->health, c.critical ? 16.0f : 10.0f) << "hit " << hit;
        }
        sb::Text* label = Label(Number());
        EXPECT_EQ(label->text, c.critical ? "16" : "10");
        EXPECT_FLOAT_EQ(label->gameObject()->LocalScale().x, c.critical ? 1.6f : 1.0f);
        // White has a green of 1, so a green below one half tells the critical colour from the
        // ordinary one.
        EXPECT_EQ(label->color.g < 0.5f, c.critical) << "critical numbers are red";
        EXPECT_EQ(e.body->rend->color, kTint);
    }
}

// The critical-hit draw is a whole number from 0 to 99; a chance of 10 makes 0 to 9 critical.
TEST_F(EnemyHitTest, AChanceOfTenIsCriticalForTheDrawsZeroToNineOnly) {
    Enemy e = Spawn("zombie", 30.0f);
    EnemyData data = *e.brain->data;
    data.health = 100000.0f;
    UseData(e, data);
    Frames(1);
    DataManager::setting.value_critChance.fill(10.0f);
    DataManager::setting.value_critDamage.fill(1.55f);
    // A seed whose first draw from 0 to 99 is the one wanted: the hit makes no draw before it.
    auto seedDrawing = [](int draw) {
        // Tries seeds from 1 upwards and stops only at a match, so the wanted draw must lie from 0
        // to 99. The probe must ask for the same range as the hit does, or the seed found would
        // give the hit another number.
        for (uint64_t seed = 1;; ++seed) {
            sb::Random probe(seed);
            if (probe.Range(0, 100) == draw) {
                return seed;
            }
        }
    };
    struct Case {
        int draw;
        bool critical;
    };
    // The pairs sit on both sides of the limit: 9 is below 10 and critical, 10 is not; 0 and 99
    // are the ends of the range.
    for (const Case& c : {Case{0, true}, Case{9, true}, Case{10, false}, Case{99, false}}) {
        SCOPED_TRACE(c.draw);
        // Seeded right before the hit, with no frame between, because the world's generator is
        // shared and another draw would use up the chosen one.
        world->random.Seed(seedDrawing(c.draw));
        const float before = e.brain->health;
        e.hurtbox->GetDamage(10.0f, nullptr);
        EXPECT_EQ(before - e.brain->health, c.critical ? 16.0f : 10.0f);
    }
}

// An unblocked hit turns the enemy towards where the blow came from only when it cannot see
// the hero; with the hero in sight it keeps facing it.
TEST_F(EnemyHitTest, AHitTurnsTheEnemyAboutOnlyWhenTheHeroIsOutOfSight) {
    for (bool inSight : {false, true}) {
        SCOPED_TRACE(inSight ? "hero in sight" : "hero out of sight");
        StartArena();
        Enemy e = Spawn("skeleton", 14.0f, -1.0f);  // sight from 8.5 to 16.5, reach 12.6 to 13.7
        Frames(1);
        // At 11 the hero is within its sight but short of its reach, which begins at 12.6; at 0 he
        // is outside both.
        PlaceHero(inSight ? 11.0f : 0.0f);
        Frames(2);
        ASSERT_EQ(e.brain->isDetectRange, inSight);
        e.hurtbox->GetDamage(10.0f, nullptr);
        const float delay = e.brain->data->turnAroundDelay;
        // The two looks fall 0.05 seconds before and after the delay, so a turn that comes too
        // early fails as surely as one that never comes.
        Seconds(delay - 0.05f);
        EXPECT_LT(e.object->LocalScale().x, 0.0f) << "not before the turn's delay";
        Seconds(0.1f);
        EXPECT_EQ(e.object->LocalScale().x > 0.0f, !inSight);
    }
}

TEST_F(EnemyHitTest, AShotIsNeverCriticalNeverPushesOrTurnsYetUsesItsDraw) {
    // Two skeletons with equal health, one for the shot and one for the blade, so that the first
    // hit leaves nothing behind that could alter the second.
    Enemy shotAt = Spawn("skeleton", 25.0f);
    Enemy struck = Spawn("skeleton", 35.0f);
    Frames(1);
    // Any shot will do: the brain only asks whether it pierces.
    sb::GameObject* shot = world->Instantiate("UltimateShuriken", {40.0f, 5.0f});
    auto* projectile = shot->GetComponent<ProjectileController>();
    projectile->isExpendable = false;

    const sb::Random before = world->random;
    // A chance of 100 would make a melee hit critical, so losing just 10 shows that the shot
    // ignores its draw.
    DataManager::setting.value_critChance.fill(100.0f);
    shotAt.hurtbox->GetDamage(10.0f, projectile);
    EXPECT_EQ(shotAt.brain->health, 20.0f);
    EXPECT_FALSE(shotAt.body->isPush);
    // The generator's next value serves as a mark of how far it has moved. If the melee hit, begun
    // from the same saved state, leads to the same value, both used equally many draws.
    const uint32_t afterShot = world->random.Next();

    // An ordinary melee hit from the same random state draws just as much.
    world->random = before;
    // With no chance of a critical hit the blow takes a plain 10, yet the draw is still made.
    DataManager::setting.value_critChance.fill(0.0f);
    struck.hurtbox->GetDamage(10.0f, nullptr);
    EXPECT_EQ(struck.brain->health, 20.0f);
    EXPECT_EQ(world->random.Next(), afterShot);

    Seconds(shotAt.brain->data->turnAroundDelay + 0.1f);
    EXPECT_GT(shotAt.object->LocalScale().x, 0.0f) << "a shot does not turn it";
    EXPECT_LT(struck.object->LocalScale().x, 0.0f);
}

TEST_F(EnemyHitTest, TwoQuickHitsKeepTheTintAndThePushFromTheSecond) {
    Enemy e = Spawn("skeleton", 30.0f);
    Frames(1);
    EnemyData data = *e.brain->data;
    // Shorter than the tint, which lasts about 0.17 seconds, so there is a moment when the push is
    // over and the tint is still on.
    data.pushBackTime = 0.12f;
    UseData(e, data);
    e.hurtbox->GetDamage(1.0f, nullptr);
    Seconds(0.1f);
    e.hurtbox->GetDamage(1.0f, nullptr);
    Seconds(0.07f);  // 0.17 after the first hit: the first push alone would be over
    EXPECT_TRUE(e.body->isPush);
    EXPECT_EQ(e.body->rend->color, kTint);
    Seconds(0.075f);  // 0.245: the push is over (0.22), the tint is not (0.27)
    EXPECT_FALSE(e.body->isPush);
    EXPECT_EQ(e.body->rend->color, kTint);
    Seconds(0.05f);
    EXPECT_EQ(e.body->rend->color, kWhite);
    EXPECT_EQ(sb::Log::Count("StartPush"), 2);
    // The second hit replaces the first push before its end at 0.12, so two pushes start and just
    // one reports its finish.
    EXPECT_EQ(sb::Log::Count("FinishPush"), 1);
}

TEST_F(EnemyHitTest, AnAttackingEnemyStillSlidesAwayWhenHit) {
    Enemy e = Spawn("skeleton", 35.0f);
    Frames(1);
    // The hero stands to the right this time, so sliding away means a smaller x.
    PlaceHero(37.0f);
    e.brain->SetState(AI_melee::State::attack);
    const float x = e.At().x;
    e.hurtbox->GetDamage(1.0f, nullptr);
    Seconds(0.1f);
    EXPECT_LT(e.At().x, x - 0.3f);
}

TEST_F(EnemyHitTest, AtZeroHealthTheEnemyDiesPaysItsSoulsAndCountsTheKill) {
    Enemy e = Spawn("skeleton", 15.0f);
    // Set before the first frame runs; by the end of that frame the exit zone counts one enemy
    // that must die.
    e.body->killToExit = true;
    Frames(1);
    ASSERT_EQ(FinishLevelZone::instance->enemyMustDieCount, 1.0f);
    // The count is compared with its value before the fight, so kills already recorded do no harm.
    const float kills = DataManager::data.currKills;
    e.hurtbox->GetDamage(10.0f, nullptr);
    e.hurtbox->GetDamage(10.0f, nullptr);
    // A hit that equals the health left kills.
    e.hurtbox->GetDamage(10.0f, nullptr);
    // The third blow finds 10 health left and logs that; 10 less 10 is exactly 0, which is enough
    // to kill.
    EXPECT_EQ(sb::Log::Count("healthToDeath=10"), 1);
    EXPECT_EQ(e.brain->state, AI_melee::State::death);
    EXPECT_EQ(e.brain->health, 0.0f);
    EXPECT_EQ(e.body->state, EnemyController::State::death);
    EXPECT_EQ(DataManager::data.currKills, kills + 1.0f);
    EXPECT_EQ(FinishLevelZone::instance->enemyMustDieCount, 0.0f);
    // Brain, body and children are switched off but the object stays in the world, since its death
    // animation is still checked a second later.
    EXPECT_FALSE(e.brain->enabled());
    EXPECT_FALSE(e.body->enabled());
    for (const auto& child : e.object->Children()) {
        EXPECT_FALSE(child->ActiveSelf()) << child->name;
    }
    const sb::Audio::PlayedSound* death = LastPlayed(DataManager::setting.clip_deathSkeleton);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->volume, 0.5f);
    EXPECT_NEAR(death->pitch, 1.0f, 0.1f + 1e-4f);

    auto bursts = Active("SoulSpawner");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->Position(), e.At());
    Seconds(1.0f);
    // The single burst at the body has by now released its three souls and is itself no longer
    // active.
    EXPECT_EQ(world->FindComponents<Soul>().size(), 3u) << "soulReward 3";
    EXPECT_TRUE(Active("SoulSpawner").empty());
    EXPECT_TRUE(e.object->GetComponent<sb::Animator>()->IsInState("Death"));

    // A dead enemy ignores further hits, without a log line, and no longer moves.
    sb::Log::StartCapture();
    const sb::Vec2 corpse = e.At();
    e.hurtbox->GetDamage(10.0f, nullptr);
    // Since the line shows the health before the blow, a hit that was still handled would log 0
    // here.
    EXPECT_EQ(sb::Log::Count("healthToDeath=0"), 0);
    EXPECT_EQ(DataManager::data.currKills, kills + 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(e.At().x, corpse.x, 1e-4);
}

TEST_F(EnemyHitTest, EachKindOfDeathSoundPlaysAtItsVolume) {
    struct Case {
        EnemyController::SoundType type;
        const std::string* clip;
        float volume;
    };
    const Settings& s = DataManager::setting;
    const Case cases[] = {{EnemyController::SoundType::skeleton, &s.clip_deathSkeleton, 0.5f},
                          {EnemyController::SoundType::girl, &s.clip_deathGirl, 0.6f},
                          {EnemyController::SoundType::zombie, &s.clip_deathZombie, 0.7f},
                          {EnemyController::SoundType::none, nullptr, 0.0f}};
    float x = 10.0f;
    for (const Case& c : cases) {
        // Places them at 15, 20, 25 and 30, clear of the bodies left by earlier rows. All are
        // skeletons, so the sound type alone makes the difference.
        Enemy e = Spawn("skeleton", x += 5.0f);
        e.body->soundType = c.type;
        Frames(1);
        // Without this, a death sound from an earlier row would still be listed and break the
        // check for the silent kind.
        world->audio().ClearPlayed();
        // Far above the skeleton's 30 health, so one blow kills.
        e.hurtbox->GetDamage(1000.0f, nullptr);
        if (!c.clip) {
            // The hit itself may be heard, so the list need not be empty; it just must not hold
            // one of the three death clips.
            for (const auto& played : world->audio().Played()) {
                EXPECT_TRUE(played.clip != s.clip_deathSkeleton &&
                            played.clip != s.clip_deathGirl && played.clip != s.clip_deathZombie);
            }
            continue;
        }
        ASSERT_NE(LastPlayed(*c.clip), nullptr);
        EXPECT_EQ(LastPlayed(*c.clip)->volume, c.volume);
    }
}

// An ordinary enemy switches off all its children when it dies; with mainBoss set, parts 0, 1, 2
// and 8 must stay active.
TEST_F(EnemyHitTest, TheFinalBossHidesOnlyItsChildrenThreeToSeven) {
    sb::GameObject* boss = world->CreateObject("Boss");
    for (int i = 0; i < 9; ++i) {
        world->CreateObject("part" + std::to_string(i), boss);
    }
    EnemyController* body = boss->AddComponent<EnemyController>();
    body->mainBoss = true;
    world->Wake(boss);
    Frames(1);
    // Called directly on a bare object without a brain, so only the body's own part in dying is
    // tested.
    body->Death();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(boss->Child(i)->ActiveSelf(), i < 3 || i > 7) << i;
    }
}

}  // namespace
