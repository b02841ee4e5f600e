// The shaman on the arena: it stands when it sees the hero and summons a pair on one cooldown
// and pushes a hero in reach away on another, walks home when the hero leaves, forgets a dead
// hero, and keeps its brain at death with every cooldown stopped.
#include <cmath>

#include "game/enemies/AI_shaman.h"
#include "game/enemies/GroundArena.h"
#include "game/level/MainManager.h"

namespace {

using State = AI_shaman::State;

class ShamanBrainTest : public GroundArena {
protected:
    void SetUp() override {
        GroundArena::SetUp();
        PlaceHero(-40.0f);
        Frames(2);
    }
    // A shaman at 20 facing left with the hero in its sight and out of its reach, summoning.
    Kind<AI_shaman> SummoningShaman() {
        Hero()->Shield(120.0f);  // the summoned strike at it meanwhile
        auto s = SpawnKind<AI_shaman>("shaman", 20.0f, -1.0f);  // sees from 23.5 down to 12.5
        Frames(1);
        EXPECT_EQ(s.brain->state, State::patrol);
        PlaceHero(15.0f);
        Frames(2);
        EXPECT_EQ(s.brain->state, State::summon);
        return s;
    }
    std::vector<sb::GameObject*> Summoned() {
        std::vector<sb::GameObject*> out;
        for (const auto& root : world->Roots()) {
            if (root->name == "Skeleton" && !root->IsDestroyed()) {
                out.push_back(root.get());
            }
        }
        return out;
    }
};

TEST_F(ShamanBrainTest, InSightItStandsAndSummonsAPairOnItsCooldown) {
    auto s = SummoningShaman();
    EXPECT_TRUE(s.brain->attacking);
    EXPECT_FALSE(s.brain->canSummon) << "the cooldown runs from the start of the summon";
    EXPECT_EQ(s.body()->moveDirection, 0.0f);

    ASSERT_TRUE(FramesUntil([&] { return Summoned().size() == 2; }, 60));
    const sb::Vec2 at = s.enemy.At();
    const auto pair = Summoned();
    EXPECT_NEAR(pair[0]->Position().x, at.x + 3.0f, 0.05f);
    EXPECT_NEAR(pair[1]->Position().x, at.x - 3.0f, 0.05f);
    EXPECT_NEAR(pair[0]->Position().y, at.y + s.brain->data->summonHeightOffset, 0.05f);
    for (sb::GameObject* creature : pair) {
        EXPECT_FALSE(creature->GetComponent<EnemyController>()->killToExit);
        EXPECT_LT(creature->LocalScale().x, 0.0f) << "faces the hero on its left";
    }
    auto flashes = Active("SpawnEffect");
    ASSERT_EQ(flashes.size(), 2u);
    for (sb::GameObject* flash : flashes) {
        EXPECT_EQ(flash->Position().y, at.y) << "at the shaman's own height";
        EXPECT_NEAR(std::abs(flash->Position().x - at.x), 3.0f, 1e-4);
    }
    EXPECT_EQ(Played(DataManager::setting.clip_spawn), 1);

    // The summon ends; still seen, it stands until its cooldown lets it summon again.
    ASSERT_TRUE(FramesUntil([&] { return !s.brain->attacking; }, 60));
    EXPECT_EQ(s.brain->state, State::summon) << "stands where it was";
    EXPECT_TRUE(s.brain->mustSummon);
    Seconds(s.brain->data->summonCooldown - 1.0f);
    EXPECT_EQ(Summoned().size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return Summoned().size() == 4; }, 120)) << "each summon adds two";
}

// Both actions are owed at once: the summon is entered and at once replaced by the push, which
// drives the hero away from the shaman and hurts it.
TEST_F(ShamanBrainTest, AHeroInReachIsPushedAwayAndThePushReplacesASummon) {
    auto s = SpawnKind<AI_shaman>("shaman", 20.0f, -1.0f);
    Frames(1);
    const float full = Hero()->health;
    PlaceHero(19.0f);  // in reach on its left
    Frames(2);
    EXPECT_EQ(s.brain->state, State::attack);
    EXPECT_FALSE(s.brain->canPush);
    EXPECT_FALSE(s.brain->canSummon) << "the summon was entered too";
    const float before = HeroObject()->Position().x;
    ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 60));
    EXPECT_EQ(Hero()->health, full + s.brain->data->pushDamage);
    Seconds(s.brain->data->pushTime);
    EXPECT_LT(HeroObject()->Position().x, before - 1.0f) << "pushed to the left, away";
    EXPECT_EQ(Played(DataManager::setting.clip_harpyAttack), 1);
}

TEST_F(ShamanBrainTest, AHeroThatLeavesSendsItHomeWhileItsCooldownsRunOn) {
    auto s = SummoningShaman();
    ASSERT_TRUE(FramesUntil([&] { return !s.brain->attacking; }, 60));
    s.object()->SetPosition({18.0f, s.enemy.At().y});  // somewhere away from home
    PlaceHero(-40.0f);
    Frames(2);
    EXPECT_EQ(s.brain->state, State::returnToPatrol);
    Seconds(0.9f);
    EXPECT_EQ(s.body()->moveDirection, 0.0f) << "stands a second";
    Seconds(0.2f);
    EXPECT_EQ(s.body()->moveDirection, 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return s.brain->state == State::patrol; }, 300));
    EXPECT_NEAR(s.X(), 20.0f, 0.1f);
    EXPECT_FALSE(s.brain->canSummon);
    Seconds(s.brain->data->summonCooldown);
    EXPECT_TRUE(s.brain->canSummon) << "the cooldown ended out of sight";
    EXPECT_EQ(Summoned().size(), 2u);
}

TEST_F(ShamanBrainTest, TheLostLevelMakesItForgetTheHeroAndGoHomeAfterItsAction) {
    auto s = SpawnKind<AI_shaman>("shaman", 20.0f, -1.0f);
    Frames(1);
    PlaceHero(19.0f);
    Frames(2);
    ASSERT_EQ(s.brain->state, State::attack);
    MainManager::instance->state = MainManager::State::lose;
    MainManager::OnLose.Raise();
    EXPECT_FALSE(s.brain->isDetectRange);
    EXPECT_EQ(s.brain->playerToHit, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !s.brain->attacking; }, 60));
    EXPECT_EQ(s.brain->state, State::returnToPatrol);
    Seconds(s.brain->data->pushCooldown + 0.1f);
    EXPECT_EQ(s.brain->state, State::patrol) << "no push on a hero it forgot";
}

TEST_F(ShamanBrainTest, ItsDeathStopsItsCooldownsButNotItsBrain) {
    auto s = SummoningShaman();
    s.Hit(100.0f);
    EXPECT_EQ(s.brain->state, State::death);
    EXPECT_TRUE(s.brain->enabled());
    EXPECT_FALSE(s.body()->enabled());
    Seconds(s.brain->data->summonCooldown + 1.0f);
    EXPECT_FALSE(s.brain->canSummon) << "its cooldown never ended";
    EXPECT_TRUE(Summoned().empty()) << "the summon never came";
}

}  // namespace
